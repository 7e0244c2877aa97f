/*
 * Stores the lines a run writes but exposes only the first m_shown of them. addRow appends without
 * notifying views. runFinished announces all new rows in one insertion and then emits runEnded, so
 * views see each run's rows at once. clear empties the rows and resets the shown count inside a
 * model reset.
 */
#include "ui/ResultsListModel.h"

namespace azodiva {

ResultsListModel::ResultsListModel(QObject* parent) : QAbstractListModel(parent) {}

void ResultsListModel::clear() {
    beginResetModel();
    m_rows.clear();
    m_shown = 0;
    endResetModel();
}

void ResultsListModel::addRow(std::string_view text, int tag) {
    m_rows.push_back({std::string(text), tag});
}

void ResultsListModel::runFinished() {
    // A run that added no rows still emits runEnded.
    if (m_rows.size() > m_shown) {
        beginInsertRows({}, static_cast<int>(m_shown), static_cast<int>(m_rows.size()) - 1);
        m_shown = m_rows.size();
        endInsertRows();
    }
    emit runEnded();
}

int ResultsListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_shown);
}

std::string_view ResultsListModel::rowText(int row) const {
    // Rows that are written but not yet shown read as empty, like rows past the end.
    if (row < 0 || static_cast<std::size_t>(row) >= m_shown)
        return {};
    return m_rows[static_cast<std::size_t>(row)].text;
}

QVariant ResultsListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(m_shown))
        return {};
    const Row& row = m_rows[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole)
        return QString::fromStdString(row.text);
    if (role == TagRole)
        return row.tag;
    return {};
}

} // namespace azodiva
