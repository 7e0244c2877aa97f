/*
 * Presents the scenario's accounts as a flat Qt table without copying them. Each call reads the
 * row count, cell text and alignment from the scenario and the shared account column table, so
 * reload only has to tell attached views to ask again.
 */
#include "ui/AccountTableModel.h"

#include "presenters/AccountTableText.h"

namespace azodiva {

AccountTableModel::AccountTableModel(const Scenario& scenario, QColor warning, QObject* parent)
    : QAbstractTableModel(parent), m_scenario(scenario), m_warning(warning) {}

// An empty reset is enough because every method below reads the scenario live. Call it after the
// accounts change or are reordered, or views keep their old row count and text.
void AccountTableModel::reload() {
    beginResetModel();
    endResetModel();
}

int AccountTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_scenario.accountCount();
}

int AccountTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kAccountColumns;
}

QVariant AccountTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const AccountColumn& column = accountColumn(index.column());
    switch (role) {
    case Qt::DisplayRole:
        // The type names are padded for a fixed-pitch list; trailing blanks would only push a
        // right-aligned name out of line here.
        return QString::fromStdString(accountCellText(m_scenario, index.row(), index.column()))
            .trimmed();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (column.rightAligned ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::ForegroundRole:
        // Only column 4 can take the warning colour, and only while the asset allocation mark
        // counts as a warning; every other cell keeps the view's own colour.
        if (index.column() == 4 && assetAllocationMarkIsWarning(m_scenario))
            return m_warning;
        return {};
    default:
        return {};
    }
}

QVariant AccountTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Rows have no header text, and a section outside the column table gives an empty value
    // instead of indexing past it.
    if (orientation != Qt::Horizontal || section < 0 || section >= kAccountColumns)
        return {};
    if (role == Qt::DisplayRole)
        return QString(accountColumn(section).header);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(
            Qt::AlignVCenter |
            (accountColumn(section).rightAligned ? Qt::AlignRight : Qt::AlignLeft));
    return {};
}

} // namespace azodiva
