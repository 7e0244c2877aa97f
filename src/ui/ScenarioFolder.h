#pragma once

#include "ui/ListColours.h"

#include <QWidget>
#include <string>
#include <vector>

class QTreeView;

namespace azodiva {

class EventListModel;

/// Folder 2: the plan's events as their description lines, in start-age order.
class ScenarioFolder : public QWidget {
    Q_OBJECT
public:
    ScenarioFolder(const std::vector<std::string>& lines, const ListColours& colours,
                   QWidget* parent);

    /// The lines were described again.
    void rebuild();

    QTreeView* list() const { return m_list; }

    /// The selected row, or -1.
    int selectedRow() const;

signals:
    void helpRequested(int context);
    /// "Add", and "Edit" (or a double click), "Copy" and "Delete" on the selected row.
    void addRequested();
    void editRequested(int row);
    void copyRequested(int row);
    void deleteRequested(int row);
    /// "Graph": the graphs of the plan's results in a window of their own.
    void graphRequested();

private:
    void sizeColumns();

    EventListModel* m_model;
    QTreeView* m_list;
};

} // namespace azodiva
