/*
 * Builds the Monte Carlo tab and drives its runs. The Runs, Mode and Seed fields feed run(), which
 * snapshots them into m_runSettings and starts a MonteCarloJob on a worker thread. A 50 ms timer
 * then calls poll(), which moves the progress bar and, once the job is done, stores the result in
 * m_result and decides m_stale. From m_result, showResult() fills the percentile table, the
 * success label and the fan chart, and showStatus() writes the note under them. m_stale is
 * recomputed whenever a result arrives or the folder is shown again, by comparing the plan's
 * fingerprint with the one the result was computed from.
 */
#include "ui/MonteCarloFolder.h"

#include "presenters/FileDialogs.h"
#include "presenters/MonteCarloText.h"
#include "presenters/PlannerSession.h"
#include "presenters/TodaysDollars.h"
#include "render/PictureWriter.h"
#include "text/MoneyText.h"
#include "ui/FanChartView.h"
#include "ui/SafeSpendingBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <limits>

namespace azodiva {

namespace {

// Interval of m_poll: every 50 ms poll() updates the progress bar and checks for a result, so a
// finished job is shown at most about one tick late.
constexpr int kPollMilliseconds = 50;
constexpr int kDefaultRuns = 1000;
// Upper bound of the Runs field, and so of the progress bar's range, which run() sets to the
// chosen count.
constexpr int kMostRuns = 1'000'000;

// Returns the control so that it can be named inside the constructor's member initializers.
template <typename Control> Control* named(Control* control, const QString& name) {
    control->setAccessibleName(name);
    return control;
}

// The item has no owner until setItem hands it to the table, which then deletes it.
QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    return item;
}

} // namespace

// Texts without mnemonics, as in the other folders: the window's Alt keys are its accelerators.
MonteCarloFolder::MonteCarloFolder(PlannerSession& session, PlannerServices services,
                                   QWidget* parent)
    : QWidget(parent), m_session(session), m_services(services),
      m_runs(named(new QSpinBox(this), "Runs")), m_mode(named(new QComboBox(this), "Mode")),
      m_seed(named(new QSpinBox(this), "Seed")),
      m_runButton(named(new QPushButton("Run", this), "Run")),
      m_cancelButton(named(new QPushButton("Cancel", this), "Cancel")),
      m_progress(named(new QProgressBar(this), "Progress")),
      m_todaysDollars(named(new QCheckBox("In today's dollars", this), "In today's dollars")),
      m_success(named(new QLabel(this), "Success rate")),
      m_status(named(new QLabel(this), "Status")), m_fan(new FanChartView(this)),
      m_table(named(new QTableWidget(this), "Net worth percentiles")),
      m_safeSpending(new SafeSpendingBox(
          session, services.clock, [this] { return settings(); }, this)) {
    // The success rate is the headline figure: a 9-point font becomes 19.8 points, bold.
    QFont large = m_success->font();
    large.setPointSizeF(large.pointSizeF() * 2.2);
    large.setBold(true);
    m_success->setFont(large);
    m_status->setWordWrap(true);
    // Room for the longest note on two lines, so that a narrow window does not cut it.
    m_status->setMinimumHeight(2 * m_status->fontMetrics().lineSpacing() + 4);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // One Age column plus one per entry of kPercentiles, so column p + 1 is headed by
    // kPercentiles[p] and shows netWorth[p] in showResult().
    m_table->setColumnCount(1 + static_cast<int>(kPercentiles.size()));
    QStringList headers{"Age"};
    for (const int percentile : kPercentiles)
        headers << QString("P%1").arg(percentile);
    m_table->setHorizontalHeaderLabels(headers);
    m_table->verticalHeader()->hide();
    // The table only displays results; it cannot be edited.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);

    auto* printButton = named(new QPushButton("Print Chart...", this), "Print Chart");
    auto* pictureButton = named(new QPushButton("Save Picture...", this), "Save Picture");
    auto* chartButtons = new QHBoxLayout;
    chartButtons->addWidget(m_todaysDollars);
    chartButtons->addStretch();
    chartButtons->addWidget(printButton);
    chartButtons->addWidget(pictureButton);
    auto* chart = new QVBoxLayout;
    chart->addWidget(m_fan, 1);
    chart->addLayout(chartButtons);
    auto* body = new QHBoxLayout;
    // Stretch factors 3 to 2 give the chart three fifths of the width and the table two fifths.
    body->addLayout(chart, 3);
    body->addWidget(m_table, 2);

    auto* top = new QHBoxLayout;
    top->addWidget(buildSettings());
    top->addSpacing(16);
    auto* outcome = new QVBoxLayout;
    outcome->addWidget(m_success);
    outcome->addWidget(m_status);
    outcome->addStretch();
    top->addLayout(outcome, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_safeSpending);
    layout->addLayout(body, 1);

    connect(m_runButton, &QPushButton::clicked, this, &MonteCarloFolder::run);
    connect(m_cancelButton, &QPushButton::clicked, this, &MonteCarloFolder::cancel);
    connect(printButton, &QPushButton::clicked, this, &MonteCarloFolder::printRequested);
    connect(pictureButton, &QPushButton::clicked, this, &MonteCarloFolder::savePicture);
    // The choice is stored in the session and read back by showResult(). A redraw happens only
    // when there is a result, because showResult() dereferences m_result.
    connect(m_todaysDollars, &QCheckBox::toggled, this, [this](bool on) {
        m_session.setTodaysDollars(on);
        if (m_result)
            showResult();
    });
    connect(m_safeSpending, &SafeSpendingBox::useAmountRequested, this,
            &MonteCarloFolder::useAmountRequested);
    m_poll.setInterval(kPollMilliseconds);
    connect(&m_poll, &QTimer::timeout, this, &MonteCarloFolder::poll);
    // Sets the buttons before the first note: Run is enabled only if a scenario is open.
    setRunning(false);
    showStatus();
}

QWidget* MonteCarloFolder::buildSettings() {
    auto* box = new QWidget(this);
    // The minimum of 1 keeps a run from ever having zero runs.
    m_runs->setRange(1, kMostRuns);
    m_runs->setValue(kDefaultRuns);
    m_runs->setGroupSeparatorShown(true);
    // Index 0 is accounts and 1 is groups; settings() maps index 1 to Groups and any other index
    // to Accounts, so the order must match.
    m_mode->addItems({"Random account rates", "Random group rates"});
    // Non-negative, so the cast to std::uint32_t in settings() keeps the value unchanged.
    m_seed->setRange(0, std::numeric_limits<int>::max());
    m_seed->setValue(1);
    m_progress->setValue(0);
    auto* form = new QFormLayout;
    form->addRow("Runs:", m_runs);
    form->addRow("Mode:", m_mode);
    form->addRow("Seed:", m_seed);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_runButton);
    buttons->addWidget(m_cancelButton);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(m_progress);
    layout->addStretch();
    return box;
}

// Read when run() starts, and by SafeSpendingBox through the lambda given in the constructor,
// whenever it needs the fields.
MonteCarloSettings MonteCarloFolder::settings() const {
    MonteCarloSettings settings;
    settings.runs = m_runs->value();
    settings.rates = m_mode->currentIndex() == 1 ? RandomRates::Groups : RandomRates::Accounts;
    settings.seed = static_cast<std::uint32_t>(m_seed->value());
    return settings;
}

void MonteCarloFolder::showFolder() {
    // The fingerprint covers the plan and the clock, the same as the one the result carries.
    const std::uint64_t fingerprint = planFingerprint(m_session.scenario(), m_services.clock);
    // While a job runs, the staleness of the shown result is left as it is; poll() decides it when
    // the new result arrives.
    if (m_result && !running())
        m_stale = fingerprint != m_result->planFingerprint;
    // Refreshes the buttons, since a scenario may have been opened or closed while the folder was
    // hidden.
    setRunning(running());
    m_safeSpending->showPlan(fingerprint);
    {
        // Without the blocker, syncing the box would fire its toggled handler, write the value
        // back to the session and redraw a second time.
        const QSignalBlocker blocker(m_todaysDollars);
        m_todaysDollars->setChecked(m_session.todaysDollars());
    }
    if (m_result)
        showResult();
    showStatus();
}

void MonteCarloFolder::run() {
    if (running())
        return;
    // Captions and notes read this snapshot, not the fields, so they describe the runs that
    // produced the result even if the fields are changed later.
    m_runSettings = settings();
    // The job copies the scenario and fixes the clock at this moment, and the lambda captures its
    // own copy of the settings, so edits made during the runs never reach them.
    m_job.start(m_session.scenario(), m_services.clock.now(),
                [settings = m_runSettings](const Scenario& plan, const Clock& clock,
                                           MonteCarloProgress& progress) {
                    return runMonteCarlo(plan, settings, clock, &progress);
                });
    // With 1000 runs the bar goes from 0 to 1000, and poll() sets it to the count finished so far.
    m_progress->setRange(0, m_runSettings.runs);
    m_progress->setValue(0);
    setRunning(true);
    m_poll.start();
    showStatus();
}

// Only asks the worker to stop. The partial result still arrives through poll(), marked cancelled.
void MonteCarloFolder::cancel() {
    m_job.cancel();
}

void MonteCarloFolder::poll() {
    // The count after the result is taken: a worker that ended meanwhile has counted all its runs.
    std::optional<MonteCarloResult> result = m_job.takeResult();
    m_progress->setValue(m_job.finished());
    // The worker is still busy, so the timer keeps polling.
    if (!result)
        return;
    m_poll.stop();
    m_result = std::move(result);
    // The plan may have changed, or another been opened, while the runs worked on their copy.
    m_stale = planFingerprint(m_session.scenario(), m_services.clock) != m_result->planFingerprint;
    setRunning(false);
    showResult();
    // Emitted after showResult(), so receivers find the new result already displayed.
    emit finished();
}

void MonteCarloFolder::setRunning(bool isRunning) {
    // Run needs both an idle job and an open scenario.
    m_runButton->setEnabled(!isRunning && m_session.enabling().scenarioOpen());
    m_cancelButton->setEnabled(isRunning);
    for (QWidget* field : {static_cast<QWidget*>(m_runs), static_cast<QWidget*>(m_mode),
                           static_cast<QWidget*>(m_seed)})
        field->setEnabled(!isRunning);
}

void MonteCarloFolder::showResult() {
    // Precondition: m_result is set; every caller checks it first.
    const MonteCarloResult& result = *m_result;
    const bool today = m_session.todaysDollars();
    // The conversion works on a copy, so m_result stays in each year's dollars and switching back
    // needs no new runs.
    const std::vector<AgePercentiles> rows =
        today ? inTodaysDollars(result.percentiles, TodaysDollars(m_session.scenario()))
              : result.percentiles;
    m_table->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const AgePercentiles& age = rows[static_cast<std::size_t>(row)];
        m_table->setItem(row, 0, cell(QString::number(age.age), Qt::AlignCenter));
        // The column count follows netWorth, one entry per percentile column.
        for (std::size_t p = 0; p < age.netWorth.size(); ++p)
            m_table->setItem(row, static_cast<int>(p) + 1,
                             cell(QString::fromStdString(money(age.netWorth[p])),
                                  Qt::AlignRight | Qt::AlignVCenter));
    }
    m_table->resizeRowsToContents();
    const std::string rate = successRateLine(result);
    m_success->setText(QString::fromStdString(rate));
    // These captions go into the fan chart, so a printed or saved picture carries them. An example
    // is "File: plan" and "<rate> over 1000 runs with random group rates, in today's dollars".
    std::vector<std::string> captions{
        "File: " + m_session.document().fileName,
        rate + " over " + std::to_string(result.runs) + " runs with random " +
            (m_runSettings.rates == RandomRates::Groups ? "group" : "account") + " rates" +
            (today ? ", in today's dollars" : "")};
    if (m_stale)
        captions.emplace_back("Out of date: the plan has changed since these runs");
    m_fan->setChart({rows, std::move(captions)});
    showStatus();
}

void MonteCarloFolder::showStatus() {
    QString text;
    // Checked in priority order: running, no result, stale, cancelled, done. With %L the counts
    // are grouped by locale, as in "Cancelled: 420 of 1,000 runs finished."
    if (running())
        text = QString("Running %L1 runs...").arg(m_runSettings.runs);
    else if (!m_result)
        text = "Run the plan many times with random rates to see how likely it is to last.";
    else if (m_stale)
        text = "Out of date: the plan has changed since these runs. Press Run to run it again.";
    else if (m_result->cancelled)
        text = QString("Cancelled: %L1 of %L2 runs finished.")
                   .arg(m_result->runs)
                   .arg(m_runSettings.runs);
    else
        text = QString("%L1 runs finished.").arg(m_result->runs);
    m_status->setText(text);
    // With a result, showResult() has already set the rate text, so it is reset only when there is
    // none.
    if (!m_result)
        m_success->setText("Success rate: -");
    // Out of date: the rate is grayed and the note stands out, so that nobody takes the
    // figures for the plan's.
    m_success->setEnabled(!m_stale);
    m_status->setStyleSheet(m_stale ? "color: #b00000; font-weight: bold;" : "");
}

const FanChart& MonteCarloFolder::chart() const {
    return m_fan->chart();
}

// The chart is written at the view's current size and font, with the rows and captions currently
// shown.
bool MonteCarloFolder::savePicture() {
    const auto target =
        m_services.fileChooser.choose(savePictureDialog("Save the Fan Chart as a Picture"));
    // A dismissed dialog returns false without any error message.
    if (!target)
        return false;
    if (writePicture(target->string(), m_fan->size(), [&](QPainter& painter, const QRect& pane) {
            paintFanChart(painter, pane, chart(), m_fan->font(), PaintTarget::Screen);
        }))
        return true;
    // Only a failed write reaches here; the user is told, and the call reports false.
    m_services.prompter.error("Cannot write " + target->string() + "!", "FILE ERROR");
    return false;
}

} // namespace azodiva
