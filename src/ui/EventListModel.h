#pragma once

#include <QAbstractTableModel>
#include <string>
#include <vector>

namespace azodiva {

/// The Scenario folder's list: the event description lines, split into the age column and the
/// description column.
class EventListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    EventListModel(const std::vector<std::string>& lines, QObject* parent);

    /// The lines were described again.
    void reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const std::vector<std::string>& m_lines;
};

} // namespace azodiva
