#pragma once

#include "render/PlotFrame.h"

#include <QPainter>
#include <functional>

namespace azodiva {

/// The flat grid of a plot: eleven grey value lines and a grey line at the right edge of every
/// year, the black zero line and value axis, and black tick marks `tickLength` long.
void paintPlotGrid(QPainter& painter, const PlotFrame& frame, int zeroY, int tickLength);

/// The value axis's labels as money text without cents, every so many ticks as the plot's
/// height allows, ending just left of the axis.
void paintValueAxisLabels(QPainter& painter, const PlotFrame& frame, const AxisScale& axis,
                          TextMetrics metrics, int tickLength);

/// The age labels, centred on the years' left edges just below `lineY`, every so many years as
/// the plot's width allows; `ageOf` gives the age of each year of the plot.
void paintAgeAxisLabels(QPainter& painter, const PlotFrame& frame, int lineY, int tickLength,
                        TextMetrics metrics, const std::function<float(int)>& ageOf);

} // namespace azodiva
