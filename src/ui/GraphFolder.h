#pragma once

#include "platform/Clock.h"
#include "render/PaneView.h"
#include "ui/GraphPane.h"

#include <QWidget>

namespace azodiva {

class PlannerSession;

/// The Summary folder's four graphs and every graph folder: one graph pane over the session's
/// last run. The pane is painted again whenever it is resized; results that went stale while
/// it was shown are run again first.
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

    PlannerSession& m_session;
    const Clock& m_clock;
    PaneView m_view;
    GraphPane* m_pane;
    QString m_title;
    int m_folder = -1;
    LocalDateTime m_runTime;
    bool m_runWaiting = false;
};

} // namespace azodiva
