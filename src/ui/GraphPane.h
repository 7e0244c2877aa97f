#pragma once

#include "render/PaneView.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QMenu;

namespace azodiva {

class GraphInteraction;
struct GraphSource;

/// What a graph pane paints from, asked anew at every paint and event.
class GraphSourceProvider {
public:
    virtual ~GraphSourceProvider() = default;
    virtual GraphSource graphSource() const = 0;
};

/// The graph pane: paints the view with the graph painter and hands the mouse and the keys to
/// the graph interaction. It keeps nothing of the graph between paints.
class GraphPane : public QWidget {
    Q_OBJECT
public:
    GraphPane(PaneView& view, const GraphSourceProvider& source, QWidget* parent);
    ~GraphPane() override;

    /// What the pane says while there are no results to draw.
    static constexpr const char* kNoResultsText =
        "There are no results to draw yet.\n\nOpen a plan, or start a new one from the File menu "
        "and give it an account: the planner runs it and draws its graphs here.";

    /// The menu of the right button: chart styles, the pie, all years, the legend. Its
    /// actions act on the pane; the caller shows it and deletes it.
    QMenu* contextMenu();
    GraphInteraction& interaction() { return *m_interaction; }

signals:
    /// Before every paint, so that the results and the window of years can be brought up to
    /// date first.
    void aboutToPaint();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void choose(const std::function<void()>& change);

    PaneView& m_view;
    const GraphSourceProvider& m_source;
    std::unique_ptr<GraphInteraction> m_interaction;
    std::optional<QPoint> m_pointer;
};

} // namespace azodiva
