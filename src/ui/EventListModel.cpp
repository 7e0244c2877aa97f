/*
 * Presents a list of strings, held by reference, as a flat two-column table, splitting each line
 * into age and description only when a cell is asked for. No copy or cache is kept, so reload only
 * has to signal a reset after the owner has rewritten the lines.
 */
#include "ui/EventListModel.h"

#include "presenters/EventListRow.h"

namespace azodiva {

// Only a reference is stored: the vector must outlive the model, and its changes show only after
// reload.
EventListModel::EventListModel(const std::vector<std::string>& lines, QObject* parent)
    : QAbstractTableModel(parent), m_lines(lines) {}

void EventListModel::reload() {
    // Nothing is cached, so an empty reset is enough to make every attached view ask for each row
    // again.
    beginResetModel();
    endResetModel();
}

int EventListModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has children.
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

int EventListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant EventListModel::data(const QModelIndex& index, int role) const {
    // Rows past the end, such as those asked for while the vector shrinks before reload, give an
    // empty value.
    if (role != Qt::DisplayRole || !index.isValid() ||
        index.row() >= static_cast<int>(m_lines.size()))
        return {};
    const EventListRow row = splitEventLine(m_lines[static_cast<std::size_t>(index.row())]);
    return QString::fromStdString(index.column() == 0 ? row.age : row.description);
}

QVariant EventListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    return section == 0 ? QString("Age") : QString("     Financial Event Description");
}

} // namespace azodiva
