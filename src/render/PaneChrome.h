#pragma once

#include "render/PaintContext.h"

#include <QRect>
#include <QStringList>
#include <optional>
#include <vector>

namespace azodiva {

/// The light grey behind legends, lists and the overview's summary. Fixed rather than taken
/// from the desktop, so that the black text on it stays readable under a dark theme.
inline const QColor kButtonFace{240, 240, 240};
inline const QColor kShadow{100, 100, 100};
inline constexpr int kShadowWidth = 4;

/// The pane's own frame on screen: 2 pixels in from its left and 3 from its top, with room
/// for the drop shadow along its right and bottom.
QRect paneBox(const QRect& pane);

/// Starts a chart painted by itself into `pane` (a fan chart, a comparison): saves the painter
/// (the caller restores it), sets the font and fills the pane white.
void startChartPane(QPainter& painter, const QRect& pane, const QFont& font);

/// The chart's measures from its font on the painter's device; on screen also the pane's framed
/// box.
TextMetrics frameChartPane(QPainter& painter, const QRect& pane, const QFont& font,
                           PaintTarget target);

/// A box with a black outline, white and grey bevel lines inside it and a grey drop shadow
/// 4 pixels wide along its right and bottom edges, filled with `fill`.
void drawFramedBox(QPainter& painter, const QRect& box, const QColor& fill);

/// One line of a legend or a pie's list: a swatch in the colour and the name.
struct LegendEntry {
    QString name;
    QColor colour;
};

/// The framed box of a legend at the top right of `pane`, or with its swatches starting at
/// `left` when one is given. Names wider than `widestShare` of the pane's width are elided.
QRect legendBox(QPainter& painter, TextMetrics metrics, const QRect& pane,
                const std::vector<LegendEntry>& entries, std::optional<int> left = {},
                double widestShare = 0.25);
inline QRect legendBox(const PaintContext& context, const QRect& pane,
                       const std::vector<LegendEntry>& entries, std::optional<int> left = {}) {
    return legendBox(context.painter, context.metrics, pane, entries, left);
}

/// The legend in its framed box (from legendBox): one line per entry with a swatch 1.5
/// characters wide and the name after it.
void drawLegend(QPainter& painter, TextMetrics metrics, PaintTarget target, const QRect& box,
                const std::vector<LegendEntry>& entries);
inline void drawLegend(const PaintContext& context, const QRect& box,
                       const std::vector<LegendEntry>& entries) {
    drawLegend(context.painter, context.metrics, context.target, box, entries);
}

/// The box that shows the value under the cursor: bold serif lines on a pale background, near
/// `anchor` and kept inside `bounds`.
void drawValueBox(QPainter& painter, QPoint anchor, const QStringList& lines, const QRect& bounds);

/// Text at (x, top) whose top, rather than its baseline, is at `top`.
void drawTextAt(QPainter& painter, int x, int top, const QString& text);
/// Text centred on x, its top at `top`.
void drawCentredText(QPainter& painter, int x, int top, const QString& text);
/// Text ending at x, its top at `top`.
void drawRightAlignedText(QPainter& painter, int x, int top, const QString& text);

} // namespace azodiva
