#pragma once

#include "engine/ResultTables.h"
#include "platform/Clock.h"
#include "render/PaneView.h"
#include "ui/GraphPane.h"

#include <QWidget>
#include <memory>

namespace azodiva {

class PlannerSession;

/// The Summary folder's four graphs and every graph folder: one graph pane over the session's
/// last run. The pane is painted again whenever it is resized; results that went stale while
/// it was shown are run again first. The year graphs can show the start year's dollars.
class GraphFolder : public QWidget, public GraphSourceProvider {
    Q_OBJECT
public:
    GraphFolder(PlannerSession& session, const Clock& clock, QWidget* parent);

    /// Shows folder `index`: the Summary's overview for folder 0, else the graph of that graph
    /// folder. Another folder than the last starts again from every year, without a zoom.
    void showFolder(int index);

    /// The title of the graph shown ("SUMMARY" for the overview).
    QString title() const { return m_title; }
    GraphPane* pane() const { return m_pane; }
    PaneView& view() { return m_view; }
    /// What the pane paints from now.
    GraphSource graphSource() const override;

private:
    void beforePaint();
    void runStaleResults();
    void fitWindowToResults();
    /// The run's tables in the start year's dollars when the switch asks for them and a year
    /// graph is shown; none otherwise.
    void deflateWhenAsked();

    PlannerSession& m_session;
    const Clock& m_clock;
    PaneView m_view;
    GraphPane* m_pane;
    QString m_title;
    int m_folder = -1;
    LocalDateTime m_runTime;
    bool m_runWaiting = false;
    std::unique_ptr<ResultTables> m_todaysDollars;
};

} // namespace azodiva
