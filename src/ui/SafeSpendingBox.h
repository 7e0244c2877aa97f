#pragma once

#include "montecarlo/SafeSpending.h"
#include "ui/MonteCarloJob.h"

#include <QGroupBox>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace azodiva {

class PlannerSession;

/// The safe-spending search of the Monte Carlo folder: for a withdrawal of a fixed amount, the
/// largest yearly amount whose success rate reaches a target, searched on a worker thread with
/// the folder's runs, mode and seed. The amount found can be handed to the event's own dialog.
class SafeSpendingBox : public QGroupBox {
    Q_OBJECT
public:
    SafeSpendingBox(PlannerSession& session, const Clock& clock,
                    std::function<MonteCarloSettings()> settings, QWidget* parent);

    /// Lists the plan's withdrawals that a search can take, keeping the chosen one; an answer
    /// found for another plan than `fingerprint` is marked out of date.
    void showPlan(std::uint64_t fingerprint);
    /// Starts the search for the chosen withdrawal; nothing while one runs.
    void find();
    void cancel();
    bool searching() const { return m_job.running(); }
    /// The last answer, when it is for the plan as it is.
    const std::optional<SafeSpendingResult>& answer() const { return m_answer; }

    QComboBox* eventField() const { return m_event; }
    QDoubleSpinBox* targetField() const { return m_target; }
    QPushButton* findButton() const { return m_findButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QPushButton* useButton() const { return m_useButton; }
    QLabel* answerLabel() const { return m_answerText; }

signals:
    /// The search ended, found or not.
    void finished();
    /// The user asks to write `amount` into the withdrawal in `slot` through its dialog.
    void useAmountRequested(int slot, long amount);

private:
    void poll();
    void showAnswer();
    void setSearching(bool on);

    PlannerSession& m_session;
    const Clock& m_clock;
    std::function<MonteCarloSettings()> m_settings;
    QComboBox* m_event;
    QDoubleSpinBox* m_target;
    QPushButton* m_findButton;
    QPushButton* m_cancelButton;
    QProgressBar* m_busy;
    QLabel* m_answerText;
    QPushButton* m_useButton;
    QTimer m_poll;
    MonteCarloJob<SafeSpendingResult> m_job;
    std::optional<SafeSpendingResult> m_answer;
    int m_answerSlot = -1;
    double m_answerTarget = 0;
    std::uint64_t m_searchedPlan = 0;
    std::uint64_t m_answeredPlan = 0;
    bool m_outOfDate = false;
};

} // namespace azodiva
