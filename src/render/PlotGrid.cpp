/*
 * Paints a flat plot's grid, axes and tick marks, and its value and age labels, all placed from a
 * PlotFrame. The grey grid goes first, so the black zero line, axis and ticks drawn afterwards lie
 * over it. The label functions draw in the painter's current font and pen, and ask label-step
 * helpers how sparse the labels must be.
 */
#include "render/PlotGrid.h"

#include "graphs/AxisScale.h"
#include "graphs/GraphColours.h"
#include "graphs/GraphLabels.h"
#include "render/AxisLabels.h"
#include "render/PaintContext.h"
#include "render/PaneChrome.h"

namespace azodiva {

void paintPlotGrid(QPainter& painter, const PlotFrame& f, int zeroY, int tickLength) {
    // Ticks straddle their line by half the length on each side, so an odd length loses a pixel.
    const int half = tickLength / 2;
    painter.setPen(toColour(kGridColour));
    // i from 0 to 10 gives the eleven value lines, from the base up to top().
    for (int i = 0; i <= 10; ++i)
        painter.drawLine(f.left, f.base - i * f.tick(), f.right(), f.base - i * f.tick());
    // Starts at year 1, because the left edge of year 0 is the value axis, which is drawn in black
    // below.
    for (int year = 1; year <= f.years; ++year)
        painter.drawLine(f.yearLeft(year), f.base, f.yearLeft(year), f.top());
    painter.setPen(Qt::black);
    // zeroY comes from the caller and is not clamped into the frame.
    painter.drawLine(f.left, zeroY, f.right(), zeroY);
    painter.drawLine(f.left, f.base, f.left, f.top());
    for (int i = 0; i <= 10; ++i)
        painter.drawLine(f.left - half, f.base - i * f.tick(), f.left + half,
                         f.base - i * f.tick());
    for (int year = 1; year <= f.years; ++year)
        painter.drawLine(f.yearLeft(year), zeroY - half, f.yearLeft(year), zeroY + half);
}

void paintValueAxisLabels(QPainter& painter, const PlotFrame& f, const AxisScale& axis,
                          TextMetrics metrics, int tickLength) {
    // The labels fall on ticks 0, step, 2×step and so on up to 10. A step of 3 labels 0, 3, 6 and
    // 9, so the top tick can go unlabelled.
    const int step = valueLabelStep(f.height, metrics.lineHeight);
    // The right end of each label: half a tick, then half a character, left of the axis.
    const int x = f.left - tickLength / 2 - metrics.charWidth / 2;
    // Raises the text by half its height so it sits centred on its tick.
    const int halfText = painter.fontMetrics().height() / 2;
    for (int i = 0; i <= 10; i += step) {
        drawRightAlignedText(painter, x, f.base - i * f.tick() - halfText,
                             toText(axisLabelText(tickValue(axis, i))));
    }
}

void paintAgeAxisLabels(QPainter& painter, const PlotFrame& f, int lineY, int tickLength,
                        TextMetrics metrics, const std::function<float(int)>& ageOf) {
    const int step = ageLabelStep(f.width(), f.years, metrics.charWidth);
    // One pixel below the lower end of the zero-line ticks.
    const int top = lineY + tickLength / 2 + 1;
    // The first label is centred on the value axis itself, since year 0's left edge is `left`.
    for (int year = 0; year < f.years; year += step)
        drawCentredText(painter, f.yearLeft(year), top, toText(ageLabelText(ageOf(year))));
}

} // namespace azodiva
