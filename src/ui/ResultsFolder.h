#pragma once

#include "presenters/ResultLineStyle.h"
#include "ui/ListColours.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QHeaderView;
class QLineEdit;
class QListView;
class QModelIndex;

namespace azodiva {

class PlannerSession;
class Prompter;
class ResultsListModel;

/// Folder 3: the results text of the last screen run, a row per line, with the controls that
/// move through it and run the plan again.
class ResultsFolder : public QWidget {
    Q_OBJECT
public:
    /// Where the list stands after each run.
    enum class ViewState { Bottom, Top, GoTo };

    ResultsFolder(PlannerSession& session, ResultsListModel& model, const ListColours& colours,
                  Prompter& prompter, QWidget* parent);

    /// Shows the results of the last run at the kept position.
    void showResults();

    ViewState viewState() const { return m_viewState; }
    int keptAge() const { return m_keptAge; }
    QListView* list() const { return m_list; }
    QHeaderView* header() const { return m_header; }
    QLineEdit* ageField() const { return m_ageField; }

signals:
    void helpRequested(int context);
    /// A short note for the status bar ("Saved to PATH").
    void statusNote(const QString& text);
    /// The folder's "Print": the results schedule on the printer.
    void printRequested();
    /// "Edit inital values and run again".
    void initialValuesRequested();
    /// A double click on the line of the event in that slot.
    void eventEditRequested(int slot);

private:
    void goTo();
    void keepAge(int age);
    void position();
    void rowDoubleClicked(const QModelIndex& index);
    void keepScrolledAge();
    /// The narrowest each column may be: its heading, and the widest value of the results.
    void measureColumns();
    void sizeColumns();

    PlannerSession& m_session;
    ResultsListModel& m_model;
    Prompter& m_prompter;
    QHeaderView* m_header;
    QListView* m_list;
    QLineEdit* m_ageField;
    QCheckBox* m_detailed;
    QCheckBox* m_accounts;
    ViewState m_viewState = ViewState::Bottom;
    int m_keptAge = 0;
    std::array<int, kResultColumns> m_columnMinimum{};
};

} // namespace azodiva
