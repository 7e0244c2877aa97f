/*
 * Paints the graph from whatever the provider returns at that moment, after emitting aboutToPaint
 * so the owner can bring results up to date first. The layout returned by the painter goes to the
 * interaction, which resolves clicks, hover, keys and zoom against it until the next paint. Clicks
 * and keys are forwarded with a fresh graph source and repaint only when the interaction reports a
 * change; a mouse move always repaints, for the value box. The right button's menu applies each
 * choice through choose, which repaints after it.
 */
#include "ui/GraphPane.h"

#include "render/GraphInteraction.h"
#include "render/GraphPainter.h"
#include "render/PaneChrome.h"
#include "render/PaneHover.h"
#include "text/NumberText.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace azodiva {

GraphPane::GraphPane(PaneView& view, const GraphSourceProvider& source, QWidget* parent)
    : QWidget(parent), m_view(view), m_source(source),
      m_interaction(std::make_unique<GraphInteraction>(view)) {
    setObjectName("plot1");
    // Move events then arrive with no button held, which the hover value box needs.
    setMouseTracking(true);
    // Takes focus on click or Tab, so the arrow and other keys reach the interaction.
    setFocusPolicy(Qt::StrongFocus);
    // Qt skips erasing the background, so each paint must cover the whole rect, as the empty case
    // does with white.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

GraphPane::~GraphPane() = default;

void GraphPane::paintEvent(QPaintEvent*) {
    // Emitted before the source is read, so a run or window change made by the owner shows in this
    // very paint.
    emit aboutToPaint();
    const GraphSource source = m_source.graphSource();
    QPainter painter(this);
    if (!hasGraph(source)) {
        // Nothing to draw yet: say so rather than show an empty page.
        painter.fillRect(rect(), Qt::white);
        painter.setPen(Qt::darkGray);
        painter.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap,
                         kNoResultsText);
        // An empty layout leaves clicks and hover with no graph to hit while the message is shown.
        m_interaction->setLayout({});
        return;
    }
    GraphPainter graph(painter, source, font(), PaintTarget::Screen);
    m_interaction->setLayout(graph.paint(rect(), m_view));
    // The value box is drawn on top only while the pointer is over the pane; leaveEvent clears it.
    if (m_pointer)
        drawValueBox(painter, *m_pointer,
                     hoverLines(m_interaction->layout(), source, m_view.state, *m_pointer), rect());
}

void GraphPane::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // The interaction returns whether anything changed; the pane repaints only then.
        if (m_interaction->click(point, m_source.graphSource()))
            update();
    } else if (event->button() == Qt::RightButton &&
               event->modifiers().testFlag(Qt::ShiftModifier)) {
        // Shift with the right button toggles the zoom at the point; contextMenuEvent leaves this
        // combination alone.
        if (m_interaction->toggleZoom(point, m_source.graphSource()))
            update();
    }
    QWidget::mousePressEvent(event);
}

void GraphPane::mouseMoveEvent(QMouseEvent* event) {
    m_pointer = event->position().toPoint();
    // The point is kept for the next paint's value box, so every move repaints.
    m_interaction->hover(*m_pointer);
    setCursor(m_interaction->overGraph(*m_pointer) ? Qt::CrossCursor : Qt::ArrowCursor);
    update();
}

void GraphPane::leaveEvent(QEvent* event) {
    m_pointer.reset();
    update();
    QWidget::leaveEvent(event);
}

void GraphPane::keyPressEvent(QKeyEvent* event) {
    const GraphInteraction::KeyResult result =
        m_interaction->pressKey(event->key(), m_source.graphSource());
    if (!result.repaint) {
        // Keys the interaction does not use go on to the base, so the window's shortcuts still see
        // them.
        QWidget::keyPressEvent(event);
        return;
    }
    if (result.pointer) {
        m_pointer = result.pointer;
        // A key that moved the chosen point also moves the mouse cursor there, so the value box
        // follows the keyboard.
        QCursor::setPos(mapToGlobal(*result.pointer));
    }
    update();
}

void GraphPane::contextMenuEvent(QContextMenuEvent* event) {
    // Shift with the right button is the zoom, not the menu.
    if (event->modifiers().testFlag(Qt::ShiftModifier))
        return;
    QMenu* menu = contextMenu();
    // exec blocks until an action runs or the menu is dismissed, so the menu can be deleted right
    // after.
    menu->exec(event->globalPos());
    delete menu;
}

void GraphPane::choose(const std::function<void()>& change) {
    change();
    update();
}

namespace {

template <typename Value> struct MenuChoice {
    const char* text;
    Value value;
};

/// A group of checkable actions of which one is checked (none when `checked` is empty); each
/// calls `chosen` with its value.
template <typename Value, std::size_t N, typename Chosen>
void addChoices(QMenu* menu, const MenuChoice<Value> (&choices)[N], std::optional<Value> checked,
                Chosen chosen) {
    // Parented to the menu, the group goes with it; a QActionGroup is exclusive by default, so one
    // check replaces another.
    auto* group = new QActionGroup(menu);
    for (const MenuChoice<Value>& choice : choices) {
        QAction* action = menu->addAction(choice.text);
        action->setCheckable(true);
        // With an empty `checked`, the comparison is false for every choice and none is checked.
        action->setChecked(checked == choice.value);
        group->addAction(action);
        // Each lambda captures its own copy of the value, not the loop variable.
        const Value value = choice.value;
        // The menu is the context object, so the connection ends when the menu is deleted.
        QObject::connect(action, &QAction::triggered, menu, [chosen, value] { chosen(value); });
    }
}

constexpr MenuChoice<ChartStyle> kStyleChoices[] = {
    {"&Bars", ChartStyle::Bars},
    {"&3-D Bars", ChartStyle::ThreeDimensionalBars},
    {"&Lines", ChartStyle::Lines},
};
constexpr MenuChoice<LegendPlacement> kLegendChoices[] = {
    {"Legend on &Top", LegendPlacement::OnTop},
    {"Legend &Under the Data", LegendPlacement::Under},
    {"&No Legend", LegendPlacement::Hidden},
};

} // namespace

QMenu* GraphPane::contextMenu() {
    auto* menu = new QMenu(this);
    const GraphState& state = m_view.state;
    const bool pie = state.graphKind == GraphKind::Pie;
    // A pie has no chart style, so no style is shown as checked.
    addChoices(menu, kStyleChoices, pie ? std::nullopt : std::optional(chartStyle(state)),
               [this](ChartStyle style) { choose([&] { m_interaction->setStyle(style); }); });
    if (!m_view.overview) {
        menu->addSeparator();
        const GraphSource source = m_source.graphSource();
        // Clamping the count to at least 1 keeps years - 1 from going negative: with 30 years and
        // selectedYear 40 the index is 29; with no years it is 0.
        const int years = std::clamp(source.tables.yearCount, 1, kMaxYearRecords);
        const float age =
            source.tables
                .years[static_cast<std::size_t>(std::clamp(state.selectedYear, 0, years - 1))]
                .age;
        QAction* pieAction = menu->addAction(QString("&Pie of Age %1").arg(wholeAge(age)));
        pieAction->setEnabled(m_interaction->pieAvailable());
        connect(pieAction, &QAction::triggered, this,
                [this] { choose([&] { m_interaction->showPie(); }); });
        QAction* allYears = menu->addAction("Show &All Years");
        // Only a zoomed graph has other years to show.
        allYears->setEnabled(state.zoomed);
        connect(allYears, &QAction::triggered, this,
                [this] { choose([&] { m_interaction->showAllYears(m_source.graphSource()); }); });
    }
    // The legend group is offered only for a single graph that is not a pie.
    if (!m_view.overview && !pie) {
        menu->addSeparator();
        addChoices(
            menu, kLegendChoices, std::optional(m_view.legend),
            [this](LegendPlacement placement) { choose([&] { m_view.legend = placement; }); });
    }
    return menu;
}

} // namespace azodiva
