#include "ui/GraphFolder.h"

#include "graphs/AccountFolders.h"
#include "graphs/InformationLines.h"
#include "graphs/ZoomWindow.h"
#include "presenters/FolderModel.h"
#include "presenters/PlannerSession.h"
#include "presenters/TodaysDollars.h"
#include "render/GraphInteraction.h"
#include "render/PaintContext.h"

#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace azodiva {

GraphFolder::GraphFolder(PlannerSession& session, const Clock& clock, QWidget* parent)
    : QWidget(parent), m_session(session), m_clock(clock),
      m_pane(new GraphPane(m_view, *this, this)), m_runTime(clock.now()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pane);
    connect(m_pane, &GraphPane::aboutToPaint, this, &GraphFolder::beforePaint);
}

GraphSource GraphFolder::graphSource() const {
    const Scenario& scenario = m_session.scenario();
    std::array<std::string, 3> information =
        informationLines(scenario, m_session.document().fileName, m_runTime);
    if (m_todaysDollars)
        information[0] += " (in today's dollars)";
    return {m_todaysDollars ? *m_todaysDollars : m_session.runs().tables(), scenario,
            std::move(information)};
}

void GraphFolder::showFolder(int index) {
    GraphState& state = m_view.state;
    m_view.overview = index == SummaryTab;
    m_view.darkerSummaryText = m_session.darkerSummaryText();
    if (m_view.overview) {
        m_title = "SUMMARY";
    } else {
        const GraphView graph = graphView(index, m_session.scenario().accountCount());
        state.graphKind = graph.graphKind;
        state.accountFolder = graph.firstAccount / kAccountsPerFolder;
        m_title = QString::fromStdString(graph.title);
    }
    if (index != m_folder) {
        m_folder = index;
        state.zoomed = false;
        m_pane->interaction().reset();
    }
    // The session ran the plan, if it had to, as the folder was chosen.
    m_runTime = m_clock.now();
    deflateWhenAsked();
    m_pane->update();
}

void GraphFolder::beforePaint() {
    if (m_session.scenario().resultsStale && !m_runWaiting) {
        // Not inside the paint: a run may have to show a message.
        m_runWaiting = true;
        QTimer::singleShot(0, this, &GraphFolder::runStaleResults);
    }
    fitWindowToResults();
    // Before every paint: the run, the switch or the kind shown (a click shows a pie) may have
    // changed since the last one.
    deflateWhenAsked();
}

void GraphFolder::runStaleResults() {
    m_runWaiting = false;
    Scenario& scenario = m_session.scenario();
    if (!isVisible() || !scenario.resultsStale)
        return;
    recomputeInitialTotals(scenario);
    m_session.runResults();
    m_runTime = m_clock.now();
    m_pane->update();
}

void GraphFolder::fitWindowToResults() {
    GraphState& state = m_view.state;
    const ResultTables& tables = m_session.runs().tables();
    // A run of other years keeps the zoom where it still has two years, else shows them all.
    if (!state.zoomed ||
        !zoomToAges(state, tables, state.zoomFirstAge, state.zoomLastAge, state.zoomTop))
        showAllYears(state, tables);
    state.selectedYear = std::clamp(
        state.selectedYear, 0, std::max(std::clamp(tables.yearCount, 0, kMaxYearRecords) - 1, 0));
}

void GraphFolder::deflateWhenAsked() {
    const GraphKind kind = m_view.state.graphKind;
    const bool yearGraph = kind == GraphKind::NetWorth || kind == GraphKind::IncomingOutgoing ||
                           kind == GraphKind::Incoming || kind == GraphKind::Outgoing;
    if (m_session.todaysDollars() && yearGraph && !m_view.overview)
        m_todaysDollars =
            inTodaysDollars(m_session.runs().tables(), TodaysDollars(m_session.scenario()));
    else
        m_todaysDollars.reset();
}

} // namespace azodiva
