#pragma once

#include "ui/ListColours.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <vector>

class QPushButton;
class QTableWidget;

namespace azodiva {

/// A calculator's table in a resizable window of its own ("Mortgage Schedule", the reridazav
/// details): the table fills the window above OK and one more button (Print, Graph), the columns
/// share the table's width in fixed proportions whatever its size, and its rows are banded.
class CalculatorTableWindow : public QDialog {
    Q_OBJECT
public:
    struct Table {
        QString caption;
        QStringList titles;
        /// Each column's share of the width, in parts of their sum.
        std::vector<int> parts;
        std::vector<QStringList> rows;
    };

    CalculatorTableWindow(const Table& table, const ListColours& colours, const QString& action,
                          std::function<void()> onAction, QWidget* parent);

    QTableWidget* table() const { return m_table; }
    QPushButton* actionButton() const { return m_action; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The columns take their parts of the table's width again.
    void shareWidth();

    QTableWidget* m_table;
    QPushButton* m_action;
    std::vector<int> m_parts;
};

} // namespace azodiva
