/*
 * Lays the overview out in four quadrants. Quadrants 1 to 3 each get a compact year graph of their
 * kOverviewKinds entry, with the selected year marked and a caption below. Quadrant 4 gets a
 * framed summary of the selected year for the pointed kind, followed by a footer.
 * view.state.overviewState is set to each quadrant's number before its graph is built, and to 4
 * for the summary. SummaryText draws each summary line once, or twice for darker text.
 */
#include "render/OverviewPainter.h"

#include "graphs/GraphLabels.h"
#include "render/PaneChrome.h"
#include "render/YearGraphPainter.h"

#include <QFontMetrics>
#include <algorithm>

namespace azodiva {

namespace {

constexpr const char* kCaptions[3] = {"Net Worth", "Incoming", "Outgoing"};
// Row 0 holds the age line, row 1 the heading, figures start at row 2, and the end net worth sits
// at row 10.
constexpr int kSummaryLines = 12;
constexpr int kEndLine = 10;

class SummaryText {
public:
    SummaryText(const PaintContext& context, bool darker) : m_context(context), m_darker(darker) {}

    void left(int x, int top, const QString& text) const {
        draw(top, [&](int y) { drawTextAt(m_context.painter, x, y, text); });
    }
    void right(int x, int top, const QString& text) const {
        draw(top, [&](int y) { drawRightAlignedText(m_context.painter, x, y, text); });
    }

private:
    // The darker text is the same line drawn again one pixel lower.
    template <typename Draw> void draw(int top, Draw drawLine) const {
        drawLine(top);
        if (m_darker)
            drawLine(top + 1);
    }

    const PaintContext& m_context;
    bool m_darker;
};

/// Paints the summary box; returns its bottom.
int paintSummary(const PaintContext& context, const PaneView& view, const QRect& quadrant) {
    QPainter& painter = context.painter;
    const QFontMetrics metrics = painter.fontMetrics();
    const int L = context.lineHeight();
    const int w = context.charWidth();
    const OverviewSummary summary =
        overviewSummary(context.source.tables, view.pointedKind, view.state.selectedYear);

    int labelWidth = metrics.horizontalAdvance(toText(summary.endNetWorth.label));
    for (const SummaryFigure& figure : summary.figures)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(toText(figure.label)));
    // Values are measured on a wide sample amount so that their column is wide enough for large
    // figures.
    const int valueWidth = metrics.horizontalAdvance("$-99,999,999");
    // The width is capped at the quadrant less four character widths, since the box starts two
    // widths in.
    const int width = std::min(labelWidth + valueWidth + 5 * w, quadrant.width() - 4 * w);
    // Twelve lines when the quadrant has room for them; a low pane cuts the box short.
    const int height = std::min(kSummaryLines * L + L / 2, quadrant.height() - 2 * L);
    const QRect box(quadrant.left() + 2 * w, quadrant.top() + L, width, height);
    drawFramedBox(painter, box, context.printing() ? QColor(Qt::white) : kButtonFace);

    painter.save();
    // Clipping keeps long labels, and rows past a shortened box, inside the frame.
    painter.setClipRect(box);
    const SummaryText text(context, view.darkerSummaryText);
    const int left = box.left() + w;
    const int right = box.right() - w;
    // Rows start a quarter line below the box top. For example, with L 16 and a box top of 100,
    // row 2 is at 136.
    auto row = [&](int line) { return box.top() + L / 4 + line * L; };
    auto figure = [&](int line, const SummaryFigure& f) {
        painter.setPen(Qt::black);
        text.left(left, row(line), toText(f.label));
        // Negative values are drawn in red.
        painter.setPen(f.value < 0 ? Qt::red : Qt::black);
        text.right(right, row(line), toText(wholeMoneyText(f.value)));
    };
    painter.setPen(Qt::black);
    QFont bold = painter.font();
    bold.setBold(true);
    const QFont plain = painter.font();
    painter.setFont(bold);
    text.left(left, row(0), toText(summary.ageLine));
    text.left(left, row(1), toText(summary.heading));
    painter.setFont(plain);
    for (std::size_t i = 0; i < summary.figures.size(); ++i)
        figure(static_cast<int>(i) + 2, summary.figures[i]);
    // The end net worth row is only drawn when there is an age line.
    if (!summary.ageLine.empty())
        figure(kEndLine, summary.endNetWorth);
    painter.restore();
    // The shadow width is added so that whatever is placed below clears the box's shadow.
    return box.bottom() + kShadowWidth;
}

/// Under the summary, when there is room below `top`: on screen the run's information lines,
/// on paper the page's heading "Summary" above them. A small pane gets them in a smaller type
/// rather than not at all.
void paintSummaryFooter(const PaintContext& context, const QRect& quadrant, int top) {
    QPainter& painter = context.painter;
    const auto& lines = context.source.information;
    // On paper the block starts four lines up, leaving one line for the "Summary" heading above
    // the three information lines.
    const int first = context.printing() ? 4 : 3;
    painter.save();
    const QFont original = painter.font();
    // Full size is tried first, then 85% and 70%. The first size that fits is drawn and the loop
    // stops; if none fits, nothing is drawn.
    for (const int percent : {100, 85, 70}) {
        QFont font = original;
        // Point-sized fonts scale by points and pixel-sized fonts by pixels, never below 1.
        if (original.pointSizeF() > 0)
            font.setPointSizeF(original.pointSizeF() * percent / 100);
        else
            font.setPixelSize(std::max(1, original.pixelSize() * percent / 100));
        painter.setFont(font);
        // At full size the line height measured on the device is reused; smaller sizes are
        // measured afresh.
        const int L = percent == 100 ? context.lineHeight() : painter.fontMetrics().lineSpacing();
        // A size fits when the block's top is at least half a line below the summary. For example,
        // with a bottom of 600, L 16 and first 3, the block starts at 543, so top may be at most
        // 535.
        if (quadrant.bottom() - first * L - 9 < top + L / 2)
            continue;
        if (context.printing())
            drawTextAt(painter, quadrant.left() + 8, quadrant.bottom() - first * L - 9, "Summary");
        for (int i = 0; i < 3; ++i)
            drawTextAt(painter, quadrant.left() + 8, quadrant.bottom() - (3 - i) * L - 9,
                       toText(lines[static_cast<std::size_t>(i)]));
        break;
    }
    painter.restore();
}

} // namespace

QRect overviewQuadrant(const QRect& pane, int quadrant) {
    // On an odd size the right and bottom halves take the extra pixel. For example, a width of 801
    // splits into 400 and 401.
    const int halfWidth = pane.width() / 2;
    const int halfHeight = pane.height() / 2;
    const int right = pane.width() - halfWidth;
    const int bottom = pane.height() - halfHeight;
    switch (quadrant) {
    case 1:
        return QRect(pane.left(), pane.top(), halfWidth, halfHeight);
    case 2:
        return QRect(pane.left() + halfWidth, pane.top(), right, halfHeight);
    case 3:
        return QRect(pane.left() + halfWidth, pane.top() + halfHeight, right, bottom);
    default:
        return QRect(pane.left(), pane.top() + halfHeight, halfWidth, bottom);
    }
}

std::vector<PlotArea> paintOverview(const PaintContext& context, PaneView& view,
                                    const QRect& pane) {
    std::vector<PlotArea> plots;
    QPainter& painter = context.painter;
    const int L = context.lineHeight();
    for (int quadrant = 1; quadrant <= 3; ++quadrant) {
        // overviewState must be set before the YearGraphPainter is built from view.state.
        view.state.overviewState = quadrant;
        const GraphKind kind = kOverviewKinds[quadrant - 1];
        const QRect area = overviewQuadrant(pane, quadrant);
        const YearGraphPainter graph(context, view.state, kind, area, PlotSpacing::Compact);
        if (graph.empty())
            continue;
        graph.paintAxes();
        graph.paintData();
        graph.markYear(view.state.selectedYear);
        const QString caption = context.printing() ? toText(std::string(graphTitle(kind)))
                                                   : QString(kCaptions[quadrant - 1]);
        painter.setPen(Qt::black);
        // Each caption sits two lines less a quarter above the quadrant's bottom.
        drawCentredText(painter, area.center().x(), area.bottom() + 1 - 2 * L + L / 4, caption);
        plots.push_back(graph.area());
    }
    view.state.overviewState = 4;
    const QRect summary = overviewQuadrant(pane, 4);
    const int boxBottom = paintSummary(context, view, summary);
    painter.setPen(Qt::black);
    paintSummaryFooter(context, summary, boxBottom);
    return plots;
}

} // namespace azodiva
