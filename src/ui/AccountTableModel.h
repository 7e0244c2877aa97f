#pragma once

#include "model/Scenario.h"

#include <QAbstractTableModel>
#include <QColor>

namespace azodiva {

/// The Accounts folder's table over the plan's accounts, in their array order.
class AccountTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    AccountTableModel(const Scenario& scenario, QColor warning, QObject* parent);

    /// The accounts changed or were sorted.
    void reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const Scenario& m_scenario;
    QColor m_warning;
};

} // namespace azodiva
