/*
 * Paints one year's pie for the chosen source. paintPie builds the slices from GraphData, draws
 * their list in a framed box at the pane's left, and fits the largest square circle into the room
 * right of that box. The circle and slices are returned as a PieArea, which the hover code reads
 * to map the pointer back to a slice, so the angles used by both must agree.
 */
#include "render/PiePainter.h"

#include "graphs/GraphData.h"
#include "graphs/GraphLabels.h"
#include "render/PaneChrome.h"
#include "text/MoneyText.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace azodiva {

namespace {

const QColor kPieShadow{119, 119, 119};
constexpr int kPieShadowOffset = 4;
constexpr int kIncomingOutgoingSource = 2;
constexpr int kSmallestCircle = 10;

QString shareText(float share) {
    // The value is formatted with two decimals and the padding is dropped: 5.5 gives "5.50%".
    return QString::asprintf("%6.2f", static_cast<double>(share)).trimmed() + "%";
}

/// The list of slices; returns its box.
QRect paintSliceList(const PaintContext& context, const Pie& pie, bool shares, const QRect& pane) {
    QPainter& painter = context.painter;
    const QFontMetrics metrics = painter.fontMetrics();
    const int L = context.lineHeight();
    const int w = context.charWidth();
    const int left = pane.left();
    const int count = static_cast<int>(pie.slices.size());
    int widest = 0;
    for (const PieSlice& slice : pie.slices)
        widest = std::max(widest, metrics.horizontalAdvance(toText(slice.name)));
    // With w = 8, the swatch runs from left + 9 to left + 20 and names start at left + 24. Shares
    // end one character plus the width of "100.00%" after the widest name. Slices take rows 1 to
    // count, the total takes row count + 1, and the box ends half a line below that row.
    const int swatchRight = left + w * 3 / 2 + 8;
    const int nameX = swatchRight + w / 2;
    const int shareRight = nameX + widest + w + metrics.horizontalAdvance("100.00%");
    const QString total = "Total = " + toText(money(pie.total));
    const int right = std::max(shares ? shareRight : nameX + widest,
                               left + 12 + metrics.horizontalAdvance(total)) +
                      w;
    const QRect box(QPoint(left + 4, pane.top() + L / 2),
                    QPoint(right, pane.top() + (count + 2) * L + L / 2));
    drawFramedBox(painter, box, context.printing() ? QColor(Qt::white) : kButtonFace);

    painter.save();
    for (int i = 0; i < count; ++i) {
        const PieSlice& slice = pie.slices[static_cast<std::size_t>(i)];
        const int top = pane.top() + (i + 1) * L;
        painter.setPen(Qt::black);
        painter.setBrush(toColour(slice.colour));
        painter.drawRect(left + 9, top, swatchRight - left - 9, L - 1);
        drawTextAt(painter, nameX, top, toText(slice.name));
        if (shares)
            drawRightAlignedText(painter, shareRight, top, shareText(slice.share));
    }
    drawTextAt(painter, left + 12, pane.top() + (count + 1) * L, total);
    painter.restore();
    return box;
}

void paintSlices(QPainter& painter, const Pie& pie, const QRect& circle) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPieShadow);
    // The shadow is drawn first, offset 4 pixels down and right, so the slices cover all of it but
    // its lower-right crescent.
    painter.drawEllipse(circle.translated(kPieShadowOffset, kPieShadowOffset));
    // A total of a few dollars is drawn as its shadow alone.
    if (pie.total > 10) {
        painter.setPen(Qt::black);
        const double radius = circle.width() / 2.0;
        for (const PieSlice& slice : pie.slices) {
            if (slice.end == slice.start)
                continue;
            painter.setBrush(toColour(slice.colour));
            const double span = (slice.end - slice.start) / pie.total;
            // A slice holding the whole total is drawn as a full ellipse rather than a sector.
            // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: a start
            // of 250 of 1000 becomes 0.25 × 5760 = 1440, which is 90°. With radius 100, a span of
            // 0.001 gives 0.63 pixels of rim and is skipped.
            if (span >= 1) {
                painter.drawEllipse(circle);
                continue;
            }
            // A sector narrower than a pixel at its rim cannot be seen.
            if (span * 2 * std::numbers::pi * radius < 1)
                continue;
            const int start = static_cast<int>(std::lround(slice.start / pie.total * 360 * 16));
            painter.drawPie(circle, start, static_cast<int>(std::lround(span * 360 * 16)));
        }
    }
    painter.restore();
}

} // namespace

PieArea paintPie(const PaintContext& context, const GraphState& state, const QRect& pane) {
    const GraphData data(context.source.tables, context.source.scenario, state);
    PieArea area;
    area.pie = pieSlices(data, state.pieSource, state.selectedYear);
    const Pie& pie = area.pie;
    // The list leaves out the shares column when the source is kIncomingOutgoingSource.
    const QRect list =
        paintSliceList(context, pie, state.pieSource != kIncomingOutgoingSource, pane);

    QPainter& painter = context.painter;
    const int L = context.lineHeight();
    const int w = context.charWidth();
    // The room keeps two characters plus the shadow clear on each side of the circle and two lines
    // above it. Below it, the room keeps five lines clear on screen or three when printing.
    const QRect room(QPoint(list.right() + 2 * w + kShadowWidth, pane.top() + 2 * L),
                     QPoint(pane.right() - 2 * w - kPieShadowOffset,
                            pane.bottom() - (context.printing() ? 3 : 5) * L));
    const int diameter = std::min(room.width(), room.height());
    // Below 10 pixels nothing is drawn and the circle stays empty, so the hover code finds no
    // slice.
    if (diameter < kSmallestCircle)
        return area;
    area.circle = QRect(room.left() + (room.width() - diameter) / 2,
                        room.top() + (room.height() - diameter) / 2, diameter, diameter);
    paintSlices(painter, pie, area.circle);

    const int centre = area.circle.center().x();
    if (context.printing())
        drawCentredText(painter, centre, area.circle.top() - 3 * L / 2, toText(pie.title));
    // selectedYear is clamped to the run's years, and the index again to kMaxYearRecords. A
    // selection out of range therefore reads the nearest recorded year's age.
    const int year =
        std::clamp(state.selectedYear, 0, std::max(context.source.tables.yearCount - 1, 0));
    const float age =
        context.source.tables.years[static_cast<std::size_t>(std::min(year, kMaxYearRecords - 1))]
            .age;
    drawCentredText(painter, centre, area.circle.bottom() + kPieShadowOffset + L / 2,
                    "Age " + toText(ageLabelText(age)));
    return area;
}

} // namespace azodiva
