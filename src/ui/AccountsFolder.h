#pragma once

#include "presenters/AccountSortState.h"
#include "ui/ListColours.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QTreeView;

namespace azodiva {

class AccountTableModel;

/// Folder 1: the plan's accounts in a table sorted by any column, with their count and total.
class AccountsFolder : public QWidget {
    Q_OBJECT
public:
    AccountsFolder(Scenario& scenario, AccountSortState& sort, const ListColours& colours,
                   QWidget* parent);

    /// Sorts the accounts by the folder's key and shows them.
    void rebuild();

    QTreeView* table() const { return m_table; }
    QCheckBox* withdrawalOrderBox() const { return m_withdrawalOrder; }

    /// Position of the selected account in the account table, or -1.
    int selectedPosition() const;

signals:
    void helpRequested(int context);
    void addRequested();
    /// "Import": the accounts updated from an account report.
    void importRequested();
    void editRequested(int position);
    void deleteRequested(int position);

private:
    void sortBy(int column);
    void setWithdrawalOrder(bool checked);
    void sizeColumns();
    int contentWidth(int column) const;

    Scenario& m_scenario;
    AccountSortState& m_sort;
    AccountTableModel* m_model;
    QTreeView* m_table;
    QCheckBox* m_withdrawalOrder;
    QLabel* m_count;
    QLabel* m_total;
};

} // namespace azodiva
