#pragma once

#include "presenters/ReportTable.h"
#include "reports/ReportKind.h"
#include "ui/ListColours.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace azodiva {

class PlannerSession;
class Printing;
class Prompter;

/// The report viewer ("REPORTSCHEDULE"): the screen page of a report as a banded table with
/// one row selected, its label echoed in "Selected Age", and buttons that print the whole
/// report or, for the Accounts/Incoming/Outgoing report, the breakdown of the selected age.
class ReportViewer : public QDialog {
    Q_OBJECT
public:
    /// `command` is the Reports command (891 to 899) whose screen page was just built.
    ReportViewer(int command, PlannerSession& session, Printing& printing, Prompter& prompter,
                 const ListColours& colours, QWidget* parent);
    ~ReportViewer() override;

    QTableWidget* table() const { return m_table; }
    QString selectedLabel() const;
    /// The whole report on paper, as the Print button does.
    void printReport();
    /// The breakdown of the selected row, as "Print Selected Age" does.
    void printSelectedAge();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillTable();
    void sizeColumns();
    void showSelection();

    ReportKind m_kind;
    PlannerSession& m_session;
    Printing& m_printing;
    Prompter& m_prompter;
    QTableWidget* m_table;
    QLineEdit* m_selectedAge;
    std::vector<int> m_naturalWidths;
};

} // namespace azodiva
