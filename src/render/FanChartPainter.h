#pragma once

#include "montecarlo/MonteCarlo.h"
#include "render/PaintContext.h"

#include <QFont>
#include <QRect>
#include <string>
#include <vector>

namespace azodiva {

/// What a fan chart shows: the net worth percentiles of a Monte Carlo per age (in the dollars
/// the caller chose), and the lines written under it.
struct FanChart {
    std::vector<AgePercentiles> percentiles;
    std::vector<std::string> captions;
};

/// The colours of the bands from the widest (5-95) in, and of the median line.
inline const QColor kFanOuterBand{198, 219, 239};
inline const QColor kFanMiddleBand{140, 183, 227};
inline const QColor kFanInnerBand{74, 134, 205};
inline const QColor kFanMedian{8, 48, 107};

/// Paints the fan chart into `pane` of any painter (the window, a PNG, a PDF, a printer page):
/// white, on screen the pane's framed box, the grid, value axis and age axis of the year graphs,
/// the bands from the 5th to the 95th, the 10th to the 90th and the 25th to the 75th percentile,
/// the median as a line, a legend, and the captions centred under the plot. Without percentiles
/// the pane stays white.
void paintFanChart(QPainter& painter, const QRect& pane, const FanChart& chart, const QFont& font,
                   PaintTarget target);

} // namespace azodiva
