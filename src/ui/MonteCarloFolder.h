#pragma once

#include "montecarlo/MonteCarlo.h"
#include "presenters/PlannerServices.h"
#include "render/FanChartPainter.h"
#include "ui/MonteCarloJob.h"

#include <QTimer>
#include <QWidget>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace azodiva {

class FanChartView;
class PlannerSession;
class SafeSpendingBox;

/// The Monte Carlo folder: many runs of the plan with random rates on worker threads, so the
/// window never waits for them. It shows their progress, lets the user cancel (the finished
/// runs are kept), and shows the success rate, a fan chart of the net worth per age and the
/// table of its percentiles, in the dollars of each year or of the start year. A result whose
/// plan has changed since is marked out of date. Below, the safe-spending search.
class MonteCarloFolder : public QWidget {
    Q_OBJECT
public:
    MonteCarloFolder(PlannerSession& session, PlannerServices services, QWidget* parent);

    /// The folder comes into view: the result is checked against the plan as it is now.
    void showFolder();
    /// Starts the runs with the settings of the fields; nothing while runs are under way.
    void run();
    /// Asks the runs to stop; the finished ones are shown.
    void cancel();
    bool running() const { return m_job.running(); }
    /// The last result, if any, in the dollars of each year.
    const std::optional<MonteCarloResult>& result() const { return m_result; }
    bool stale() const { return m_stale; }
    /// The chart as shown (and printed and saved).
    const FanChart& chart() const;
    /// Asks for a PNG or PDF file and writes the chart into it; false when cancelled or failed.
    bool savePicture();

    QSpinBox* runsField() const { return m_runs; }
    QComboBox* modeField() const { return m_mode; }
    QSpinBox* seedField() const { return m_seed; }
    QPushButton* runButton() const { return m_runButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QProgressBar* progressBar() const { return m_progress; }
    QLabel* successLabel() const { return m_success; }
    QLabel* statusLabel() const { return m_status; }
    QCheckBox* todaysDollarsSwitch() const { return m_todaysDollars; }
    QTableWidget* table() const { return m_table; }
    FanChartView* fanChart() const { return m_fan; }
    SafeSpendingBox* safeSpending() const { return m_safeSpending; }

signals:
    /// The runs ended, finished or cancelled, and their result is shown.
    void finished();
    void printRequested();
    /// The safe-spending amount to write into the withdrawal in `slot`, through its dialog.
    void useAmountRequested(int slot, long amount);

private:
    QWidget* buildSettings();
    MonteCarloSettings settings() const;
    void poll();
    void showResult();
    void showStatus();
    void setRunning(bool running);

    PlannerSession& m_session;
    PlannerServices m_services;
    QSpinBox* m_runs;
    QComboBox* m_mode;
    QSpinBox* m_seed;
    QPushButton* m_runButton;
    QPushButton* m_cancelButton;
    QProgressBar* m_progress;
    QCheckBox* m_todaysDollars;
    QLabel* m_success;
    QLabel* m_status;
    FanChartView* m_fan;
    QTableWidget* m_table;
    SafeSpendingBox* m_safeSpending;
    QTimer m_poll;
    MonteCarloJob<MonteCarloResult> m_job;
    MonteCarloSettings m_runSettings;
    std::optional<MonteCarloResult> m_result;
    bool m_stale = false;
};

} // namespace azodiva
