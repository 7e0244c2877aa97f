/*
 * Runs the search on a MonteCarloJob and polls it with a timer on the GUI thread. showPlan refills
 * the withdrawal list and marks a stale answer by comparing plan fingerprints. find records the
 * slot, target and fingerprint of the plan it searches before starting the job. poll takes the
 * result and hands the fingerprint on to the answer. setSearching and showAnswer then derive the
 * widgets' states and the answer text from m_answer, m_outOfDate and whether the job still runs.
 */
#include "ui/SafeSpendingBox.h"

#include "presenters/MonteCarloText.h"
#include "presenters/PlannerSession.h"
#include "text/MoneyText.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace azodiva {

namespace {

// While a search runs, the run count shown refreshes every 50 ms, about twenty times a second.
constexpr int kPollMilliseconds = 50;
// A 90 % target, inside the spin box's range of 1 to 100.
constexpr double kDefaultTarget = 90;

} // namespace

SafeSpendingBox::SafeSpendingBox(PlannerSession& session, const Clock& clock,
                                 std::function<MonteCarloSettings()> settings, QWidget* parent)
    : QGroupBox("Safe Spending", parent), m_session(session), m_clock(clock),
      m_settings(std::move(settings)), m_event(new QComboBox(this)),
      m_target(new QDoubleSpinBox(this)), m_findButton(new QPushButton("Find", this)),
      m_cancelButton(new QPushButton("Cancel Search", this)), m_busy(new QProgressBar(this)),
      m_answerText(new QLabel(this)), m_useButton(new QPushButton("Use This Amount...", this)) {
    m_event->setAccessibleName("Withdrawal");
    m_event->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_target->setAccessibleName("Target success rate");
    m_target->setRange(1, 100);
    m_target->setDecimals(1);
    m_target->setSuffix(" %");
    m_target->setValue(kDefaultTarget);
    m_findButton->setAccessibleName("Find");
    m_cancelButton->setAccessibleName("Cancel Search");
    m_useButton->setAccessibleName("Use This Amount");
    m_busy->setAccessibleName("Search progress");
    // A range of 0 to 0 makes the bar an indicator that only shows it is busy, with no percentage.
    m_busy->setRange(0, 0);
    m_busy->setTextVisible(false);
    m_busy->setVisible(false);
    m_answerText->setAccessibleName("Safe yearly amount");
    m_answerText->setWordWrap(true);
    m_answerText->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Two lines, so that the box takes the folder's width and little of its height.
    auto* withdrawalLabel = new QLabel("Withdrawal:", this);
    withdrawalLabel->setBuddy(m_event);
    auto* targetLabel = new QLabel("Target success rate:", this);
    targetLabel->setBuddy(m_target);
    auto* search = new QHBoxLayout;
    search->addWidget(withdrawalLabel);
    search->addWidget(m_event);
    search->addSpacing(12);
    search->addWidget(targetLabel);
    search->addWidget(m_target);
    search->addSpacing(12);
    search->addWidget(m_findButton);
    search->addWidget(m_cancelButton);
    search->addWidget(m_busy, 1);
    auto* answer = new QHBoxLayout;
    answer->addWidget(m_answerText, 1);
    answer->addWidget(m_useButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addLayout(answer);

    connect(m_findButton, &QPushButton::clicked, this, &SafeSpendingBox::find);
    connect(m_cancelButton, &QPushButton::clicked, this, &SafeSpendingBox::cancel);
    // These are the same three conditions that enable the button in setSearching. The slot sent is
    // the one searched, not the withdrawal chosen now.
    connect(m_useButton, &QPushButton::clicked, this, [this] {
        if (m_answer && m_answer->found && !m_outOfDate)
            emit useAmountRequested(m_answerSlot, m_answer->amount);
    });
    m_poll.setInterval(kPollMilliseconds);
    connect(&m_poll, &QTimer::timeout, this, &SafeSpendingBox::poll);
    // The list is still empty here, so Find starts disabled until showPlan lists a withdrawal.
    setSearching(false);
    showAnswer();
}

void SafeSpendingBox::showPlan(std::uint64_t fingerprint) {
    const Scenario& plan = m_session.scenario();
    // The choice is kept by its slot, not its row, so the same withdrawal stays chosen when events
    // before it come or go.
    const QVariant chosen = m_event->currentData();
    m_event->clear();
    for (int slot = 0; slot < plan.eventCount(); ++slot) {
        // Refused events are left out, and each row carries its plan slot. With slot 1 refused,
        // rows 0 and 1 carry slots 0 and 2.
        if (!safeSpendingRefusal(plan, slot))
            m_event->addItem(QString::fromStdString(description(plan.events[slot])), slot);
    }
    if (const int again = m_event->findData(chosen); again >= 0)
        m_event->setCurrentIndex(again);
    // Only an answer can be out of date. find clears the answer, so during a search this is false.
    m_outOfDate = m_answer.has_value() && fingerprint != m_answeredPlan;
    // Reapplies the enabled states, because the list's size and the staleness may have changed
    // while searching has not.
    setSearching(searching());
    showAnswer();
}

void SafeSpendingBox::find() {
    // Ignored while a search runs or when no withdrawal is listed.
    if (searching() || m_event->currentIndex() < 0)
        return;
    const int slot = m_event->currentData().toInt();
    const double target = m_target->value();
    const Scenario& plan = m_session.scenario();
    // Taken at the start, so poll can tell whether the plan was edited while the search ran.
    m_searchedPlan = planFingerprint(plan, m_clock);
    m_answerSlot = slot;
    m_answerTarget = target;
    // Clearing the answer keeps the old amount off the Use button during the search, and after a
    // cancel as well.
    m_answer.reset();
    m_job.start(plan, m_clock.now(),
                [slot, target, settings = m_settings()](const Scenario& copy, const Clock& clock,
                                                        MonteCarloProgress& progress) {
                    return findSafeSpending(copy, slot, target, settings, clock, &progress);
                });
    setSearching(true);
    m_poll.start();
    showAnswer();
}

void SafeSpendingBox::cancel() {
    m_job.cancel();
}

void SafeSpendingBox::poll() {
    // Each tick either reports progress or, once the job has its result, ends the polling.
    std::optional<SafeSpendingResult> result = m_job.takeResult();
    if (!result) {
        m_answerText->setText(QString("Searching: %1 runs so far...").arg(m_job.finished()));
        return;
    }
    m_poll.stop();
    // A cancelled search has no answer to give: its last amount was never settled.
    if (!result->cancelled) {
        m_answer = std::move(result);
        m_answeredPlan = m_searchedPlan;
        // If the plan changed during the search, the answer arrives already marked out of date.
        m_outOfDate = planFingerprint(m_session.scenario(), m_clock) != m_searchedPlan;
    }
    setSearching(false);
    showAnswer();
    // Emitted after cancelled searches too.
    emit finished();
}

void SafeSpendingBox::setSearching(bool on) {
    // Find needs an idle job and at least one listed withdrawal.
    m_findButton->setEnabled(!on && m_event->count() > 0);
    m_cancelButton->setEnabled(on);
    m_event->setEnabled(!on);
    m_target->setEnabled(!on);
    m_busy->setVisible(on);
    m_useButton->setEnabled(!on && m_answer && m_answer->found && !m_outOfDate);
}

void SafeSpendingBox::showAnswer() {
    QString text;
    // The first matching case wins: a running search hides any answer, and an empty list hides the
    // prompt.
    if (searching())
        text = "Searching...";
    else if (m_event->count() == 0)
        text = "The plan has no withdrawal of a fixed amount to search.";
    else if (!m_answer)
        text = "Find the largest yearly amount of a withdrawal that reaches the target.";
    else if (!m_answer->found)
        text = QString::fromStdString(safeSpendingShortfall(m_answer->atAmount, m_answerTarget));
    else
        text = QString::fromStdString(
            "Safe yearly amount: " + money(static_cast<float>(m_answer->amount)) + ' ' +
            successOverRuns(m_answer->atAmount));
    // The stale note is appended under whatever answer is shown, but not while searching.
    if (m_outOfDate && !searching())
        text += "\nOut of date: the plan has changed since. Press Find to search again.";
    m_answerText->setText(text);
}

} // namespace azodiva
