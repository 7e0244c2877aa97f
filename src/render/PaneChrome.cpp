/*
 * Draws the shared chrome of graph panes: the pane's bevelled, shadowed frame, legends, the hover
 * value box, and text placed by its top edge. legendBox only measures and places a legend, and
 * drawLegend paints into the box it returned, so both must get the same entries and metrics.
 * drawFramedBox draws both the pane frame and the legend box. startChartPane leaves the painter
 * saved, and frameChartPane then returns the line height and character width that the layouts step
 * by.
 */
#include "render/PaneChrome.h"

#include <QFontMetrics>
#include <algorithm>

namespace azodiva {

namespace {

const QColor kValueBoxFill{255, 255, 225};
constexpr int kValueBoxPadding = 4;
constexpr int kValueBoxOffset = 16;

} // namespace

// The right and bottom edges stop kShadowWidth short, so the shadow drawn just outside the box
// still ends 2 pixels inside the pane.
QRect paneBox(const QRect& pane) {
    return QRect(QPoint(pane.left() + 2, pane.top() + 3),
                 QPoint(pane.right() - 2 - kShadowWidth, pane.bottom() - 2 - kShadowWidth));
}

void drawFramedBox(QPainter& painter, const QRect& box, const QColor& fill) {
    painter.save();
    // Antialiasing is off so that each one-pixel line and strip lands on whole pixels. The shadow
    // strips lie just outside the right and bottom edges and start kShadowWidth along each edge.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(box.right() + 1, box.top() + kShadowWidth, kShadowWidth, box.height()),
                     kShadow);
    painter.fillRect(QRect(box.left() + kShadowWidth, box.bottom() + 1, box.width(), kShadowWidth),
                     kShadow);
    painter.fillRect(box, fill);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen outlines width + 1 pixels, so the rect is shrunk by one to keep the outline
    // inside the box. The bevel inside it is white at top and left and grey at bottom and right.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    const QRect inner = box.adjusted(1, 1, -2, -2);
    painter.setPen(Qt::white);
    painter.drawLine(inner.topLeft(), inner.topRight());
    painter.drawLine(inner.topLeft(), inner.bottomLeft());
    painter.setPen(QColor(160, 160, 160));
    painter.drawLine(inner.bottomLeft(), inner.bottomRight());
    painter.drawLine(inner.topRight(), inner.bottomRight());
    painter.restore();
}

QRect legendBox(QPainter& painter, TextMetrics measures, const QRect& pane,
                const std::vector<LegendEntry>& entries, std::optional<int> left,
                double widestShare) {
    const int L = measures.lineHeight;
    const int w = measures.charWidth;
    const QFontMetrics metrics = painter.fontMetrics();
    int widest = 0;
    for (const LegendEntry& entry : entries)
        widest = std::max(widest, metrics.horizontalAdvance(entry.name));
    // A long name is elided rather than let the legend cover the graph; the hover box shows
    // it whole.
    widest = std::min(widest, std::max(static_cast<int>(pane.width() * widestShare), 12 * w));
    // The name width is at most the larger of widestShare of the pane and 12 characters: an
    // 800-pixel pane at 0.25 with w = 8 allows max(200, 96) = 200. Without `left`, x is chosen so
    // that the box's right edge ends about 14 pixels inside the pane's right edge.
    const int x = left ? *left : pane.right() + 1 - (widest + w * 3 / 2) - w - 15;
    const int count = static_cast<int>(entries.size());
    // The box spans count + 1 lines from half a line below the pane's top. Its left edge is half a
    // character before the swatches, and drawLegend undoes both offsets to find its rows and
    // swatch x.
    return QRect(QPoint(x - w / 2, pane.top() + L / 2),
                 QPoint(x + 2 * w + widest + w / 2, pane.top() + (count + 1) * L + L / 2));
}

void drawLegend(QPainter& painter, TextMetrics metrics, PaintTarget target, const QRect& box,
                const std::vector<LegendEntry>& entries) {
    if (entries.empty())
        return;
    const int L = metrics.lineHeight;
    const int w = metrics.charWidth;
    const int x = box.left() + w / 2;
    const int top = box.top() - L / 2;
    const int nameWidth = box.right() - w / 2 - (x + 2 * w);
    drawFramedBox(painter, box, target == PaintTarget::Print ? QColor(Qt::white) : kButtonFace);
    painter.save();
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        const LegendEntry& entry = entries[static_cast<std::size_t>(i)];
        const int row = top + (i + 1) * L;
        painter.setPen(Qt::black);
        painter.setBrush(entry.colour);
        painter.drawRect(x, row + 1, w * 3 / 2, L - 2);
        drawTextAt(painter, x + 2 * w, row,
                   painter.fontMetrics().elidedText(entry.name, Qt::ElideRight, nameWidth + 1));
    }
    painter.restore();
}

void drawValueBox(QPainter& painter, QPoint anchor, const QStringList& lines, const QRect& bounds) {
    if (lines.isEmpty())
        return;
    painter.save();
    QFont font = painter.font();
    font.setFamily("Times New Roman");
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const QSize size(width + 2 * kValueBoxPadding,
                     static_cast<int>(lines.size()) * metrics.lineSpacing() + 2 * kValueBoxPadding);
    QPoint corner = anchor + QPoint(kValueBoxOffset, kValueBoxOffset);
    // The box sits 16 pixels down and right of the anchor. If it would cross the right or bottom
    // edge of the bounds, it flips to the anchor's other side, 8 pixels away: with anchor x 500,
    // width 120 and bounds right 580, 516 + 120 > 580, so x becomes 500 − 8 − 120 = 372.
    if (corner.x() + size.width() > bounds.right())
        corner.setX(anchor.x() - kValueBoxOffset / 2 - size.width());
    if (corner.y() + size.height() > bounds.bottom())
        corner.setY(anchor.y() - kValueBoxOffset / 2 - size.height());
    corner.setX(std::max(corner.x(), bounds.left()));
    corner.setY(std::max(corner.y(), bounds.top()));
    const QRect box(corner, size);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::black);
    painter.setBrush(kValueBoxFill);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
        drawTextAt(painter, box.left() + kValueBoxPadding,
                   box.top() + kValueBoxPadding + i * metrics.lineSpacing(), lines[i]);
    painter.restore();
}

void drawTextAt(QPainter& painter, int x, int top, const QString& text) {
    painter.drawText(QPoint(x, top + painter.fontMetrics().ascent()), text);
}

void drawCentredText(QPainter& painter, int x, int top, const QString& text) {
    drawTextAt(painter, x - painter.fontMetrics().horizontalAdvance(text) / 2, top, text);
}

void drawRightAlignedText(QPainter& painter, int x, int top, const QString& text) {
    drawTextAt(painter, x - painter.fontMetrics().horizontalAdvance(text), top, text);
}

void startChartPane(QPainter& painter, const QRect& pane, const QFont& font) {
    painter.save();
    painter.setFont(font);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.fillRect(pane, Qt::white);
}

TextMetrics frameChartPane(QPainter& painter, const QRect& pane, const QFont& font,
                           PaintTarget target) {
    const QFontMetrics fontMetrics(font, painter.device());
    if (target == PaintTarget::Screen)
        drawFramedBox(painter, paneBox(pane), Qt::white);
    // Both values are at least 1, so a degenerate font still gives positive row and column steps.
    return {std::max(fontMetrics.lineSpacing(), 1), std::max(fontMetrics.averageCharWidth(), 1)};
}

} // namespace azodiva
