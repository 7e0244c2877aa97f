/*
 * Builds the "Compare Scenarios" window: a chart pane on top and, below it, a splitter holding the
 * file list, the series and age controls, and a table of values. Each plot file that loads becomes
 * a PlottedRun in m_runs, with its path at the same index in m_paths; the two vectors are always
 * pushed and erased together. refresh rebuilds everything that depends on the runs (series
 * choices, the coloured file legend and m_chart) and then calls fillTable, which lays out
 * m_chart.table cut down to m_ages; chooseAges refills only the table. The pane paints by
 * reference whatever refresh last put into m_chart.
 */
#include "ui/ComparisonWindow.h"

#include "model/FileIo.h"
#include "platform/FileChooser.h"
#include "platform/Prompter.h"
#include "presenters/FileDialogs.h"
#include "render/PictureWriter.h"
#include "text/MoneyText.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <variant>

namespace azodiva {

namespace {

/// The chart, painted at whatever size the window gives it.
class ComparisonPane : public QWidget {
public:
    // Keeps a reference, not a copy, so the chart must outlive the pane; the window's m_chart is
    // declared before m_pane and so is constructed before the pane is created.
    ComparisonPane(const ComparisonChart& chart, QWidget* parent)
        : QWidget(parent), m_chart(chart) {
        // Opaque painting means Qt clears nothing behind the pane, so paintEvent must cover the
        // whole rectangle; the empty branch fills it white before writing its hint.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMinimumSize(420, 260);
        setAccessibleName("Comparison chart");
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // runNames gets one entry per run in refresh, so it is empty exactly when no files have
        // been added.
        if (m_chart.runNames.empty()) {
            painter.fillRect(rect(), Qt::white);
            painter.setPen(Qt::darkGray);
            painter.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap,
                             "Add the plot files to compare: the current run's, and graphs "
                             "saved with \"Save Graphs\".");
            return;
        }
        paintComparisonChart(painter, rect(), m_chart, font(), PaintTarget::Screen);
    }

private:
    const ComparisonChart& m_chart;
};

// The accessible name is the label without "...", so "&Add..." becomes "&Add"; the mnemonic
// ampersand stays in both.
QPushButton* button(const QString& text, QWidget* parent) {
    auto* created = new QPushButton(text, parent);
    created->setAccessibleName(QString(text).remove("..."));
    return created;
}

} // namespace

// refresh runs last because it uses m_series, m_files and m_table, which buildControls and the
// table lines create; the pane was already made in the initializer list.
ComparisonWindow::ComparisonWindow(Prompter& prompter, FileChooser& fileChooser, QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_prompter(prompter), m_fileChooser(fileChooser),
      m_pane(new ComparisonPane(m_chart, this)) {
    // Closing the window deletes it, and with it every loaded run and path.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Compare Scenarios");

    m_table = new QTableWidget(this);
    m_table->setAccessibleName("Values at the chosen ages");
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->setVisible(false);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);

    auto* lower = new QSplitter(Qt::Horizontal, this);
    lower->addWidget(buildControls());
    lower->addWidget(m_table);
    // Stretch factor 1 on the table gives it any width beyond the initial 380/620 split.
    lower->setStretchFactor(1, 1);
    lower->setSizes({380, 620});
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(m_pane);
    splitter->addWidget(lower);
    // The chart gets three parts of the spare height and the controls and table two.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    setCentralWidget(splitter);
    resize(1000, 760);
    refresh();
}

QWidget* ComparisonWindow::buildControls() {
    auto* controls = new QWidget(this);
    auto* layout = new QVBoxLayout(controls);
    auto* filesLabel = new QLabel("Plot &files:", controls);
    m_files = new QListWidget(controls);
    m_files->setAccessibleName("Plot files");
    filesLabel->setBuddy(m_files);
    layout->addWidget(filesLabel);
    layout->addWidget(m_files, 1);

    auto* fileButtons = new QHBoxLayout;
    QPushButton* add = button("&Add...", controls);
    QPushButton* remove = button("&Remove", controls);
    connect(add, &QPushButton::clicked, this, &ComparisonWindow::chooseFiles);
    // currentRow is -1 when no row is selected, which removeFile ignores.
    connect(remove, &QPushButton::clicked, this, [this] { removeFile(m_files->currentRow()); });
    fileButtons->addWidget(add);
    fileButtons->addWidget(remove);
    fileButtons->addStretch();
    layout->addLayout(fileButtons);

    auto* form = new QFormLayout;
    m_series = new QComboBox(controls);
    m_series->setAccessibleName("Series");
    m_series->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // activated fires only on a user's choice, not on the setCurrentIndex in refresh, so refilling
    // the combo box never loops back into chooseSeries.
    connect(m_series, &QComboBox::activated, this,
            [this](int item) { chooseSeries(m_series->itemText(item)); });
    form->addRow("&Series:", m_series);
    m_ageText = new QLineEdit(controls);
    m_ageText->setAccessibleName("Ages");
    m_ageText->setPlaceholderText("every age, or e.g. 60, 65-70");
    // editingFinished fires on Return or when the field loses focus, so the table updates without
    // a button.
    connect(m_ageText, &QLineEdit::editingFinished, this,
            [this] { chooseAges(m_ageText->text()); });
    form->addRow("A&ges:", m_ageText);
    layout->addLayout(form);

    auto* saveButtons = new QHBoxLayout;
    QPushButton* csv = button("Export &Table...", controls);
    QPushButton* picture = button("Save &Picture...", controls);
    connect(csv, &QPushButton::clicked, this, &ComparisonWindow::exportTable);
    connect(picture, &QPushButton::clicked, this, &ComparisonWindow::savePicture);
    saveButtons->addWidget(csv);
    saveButtons->addWidget(picture);
    saveButtons->addStretch();
    layout->addLayout(saveButtons);
    return controls;
}

// Each path is tried in turn; an unreadable file is reported and skipped, and the rest are still
// added. refresh runs once at the end, even when nothing was added.
int ComparisonWindow::addFiles(const std::vector<std::filesystem::path>& paths) {
    int added = 0;
    for (const std::filesystem::path& path : paths) {
        PlotFileReading reading = loadPlotFile(path);
        if (const auto* error = std::get_if<PlotFileError>(&reading)) {
            m_prompter.error(error->message, "FILE ERROR");
            continue;
        }
        // After the error case has continued, the variant must hold PlotFileContents, so std::get
        // cannot throw here.
        m_runs.push_back(
            std::make_unique<PlottedRun>(std::get<PlotFileContents>(std::move(reading))));
        m_paths.push_back(path);
        ++added;
    }
    refresh();
    return added;
}

void ComparisonWindow::removeFile(int index) {
    // Out-of-range indices, including -1 for no selection, leave the files untouched.
    if (index < 0 || index >= static_cast<int>(m_runs.size()))
        return;
    m_runs.erase(m_runs.begin() + index);
    m_paths.erase(m_paths.begin() + index);
    refresh();
}

void ComparisonWindow::chooseSeries(const QString& name) {
    // The name is kept even when the current files do not share it; refresh then shows the first
    // series but leaves m_seriesName alone, so the choice comes back once files sharing it are
    // loaded.
    m_seriesName = name;
    refresh();
}

void ComparisonWindow::chooseAges(const QString& text) {
    // On a parse failure the previous ages and table stay as they were.
    const auto ages = readAgeList(text.toStdString());
    if (!ages) {
        m_prompter.error("Give the ages as whole numbers from 0 to 120 or ranges such as 65-70, "
                         "separated by commas or blanks.",
                         "AGE ERROR");
        return;
    }
    m_ages = *ages;
    fillTable();
}

// Non-owning pointers into m_runs, valid until the next addition or removal.
std::vector<const PlottedRun*> ComparisonWindow::runs() const {
    std::vector<const PlottedRun*> runs;
    for (const auto& run : m_runs)
        runs.push_back(run.get());
    return runs;
}

// Headers use only the file name, so two files of the same name from different folders get the
// same column title.
std::vector<std::string> ComparisonWindow::columnNames() const {
    std::vector<std::string> names;
    for (const std::filesystem::path& path : m_paths)
        names.push_back(path.filename().string());
    return names;
}

void ComparisonWindow::refresh() {
    // Only series every current file has are offered; with no files the list is empty.
    const std::vector<const PlottedRun*> compared = runs();
    const std::vector<std::string> shared = sharedSeriesNames(compared);
    m_series->clear();
    for (const std::string& name : shared)
        m_series->addItem(QString::fromStdString(name));
    // The series chosen stays while the files share it; else the net worth, which all share.
    int chosen = m_series->findText(m_seriesName);
    if (chosen < 0)
        chosen = 0;
    m_series->setCurrentIndex(chosen);
    // With no shared series the combo box is empty, so the index is not used and the series name
    // is left empty.
    const std::string series = shared.empty() ? std::string() : shared[std::size_t(chosen)];

    m_files->clear();
    // Clearing the chart first means that if compareSeries yields nothing, the table and title
    // stay empty instead of showing the previous comparison.
    m_chart = {};
    for (std::size_t i = 0; i < m_runs.size(); ++i) {
        const std::string name = comparisonRunName(*m_runs[i], m_paths[i].filename().string());
        m_chart.runNames.push_back(name);
        // The swatch colour follows position i, so removing a file shifts the colour of every file
        // after it.
        QPixmap swatch(12, 12);
        swatch.fill(comparisonColour(static_cast<int>(i)));
        // Constructing the item with the list as parent appends it to that list.
        new QListWidgetItem(QIcon(swatch), QString::fromStdString(name), m_files);
    }
    if (const auto table = compareSeries(compared, series)) {
        m_chart.table = *table;
        m_chart.title = series;
    }
    fillTable();
    m_pane->update();
}

// Column 0 holds the ages; column run+1 holds the value of the file at index run, in the order of
// m_paths.
void ComparisonWindow::fillTable() {
    const ComparisonTable shown = pickAges(m_chart.table, m_ages);
    const std::vector<std::string> columns = columnNames();
    m_table->clear();
    // One column per file plus the age column.
    m_table->setColumnCount(static_cast<int>(columns.size()) + 1);
    m_table->setRowCount(static_cast<int>(shown.ages.size()));
    QStringList headers{"Age"};
    for (const std::string& column : columns)
        headers << QString::fromStdString(column);
    m_table->setHorizontalHeaderLabels(headers);
    for (int row = 0; row < static_cast<int>(shown.ages.size()); ++row) {
        const auto at = static_cast<std::size_t>(row);
        auto* age = new QTableWidgetItem(QString::number(shown.ages[at]));
        age->setTextAlignment(Qt::AlignCenter);
        m_table->setItem(row, 0, age);
        // Cells are placed per entry of the row, so a row shorter than the file count leaves its
        // last columns without items.
        for (std::size_t run = 0; run < shown.rows[at].size(); ++run) {
            const std::optional<float> value = shown.rows[at][run];
            auto* cell =
                new QTableWidgetItem(value ? QString::fromStdString(money(*value)) : QString());
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(row, static_cast<int>(run) + 1, cell);
        }
    }
    QHeaderView* header = m_table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Stretch);
    // Every file column shares the width equally, while the age column stays only as wide as its
    // numbers.
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
}

void ComparisonWindow::chooseFiles() {
    // The chooser yields at most one path; cancelling adds nothing and does not refresh.
    if (const auto path =
            m_fileChooser.choose(openPlotFileDialog("Add Plot Files to the Comparison")))
        addFiles({*path});
}

bool ComparisonWindow::exportTable() {
    const auto target = m_fileChooser.choose(saveCsvDialog("Export the Comparison Table"));
    if (!target)
        return false;
    std::error_code reason;
    // The CSV uses the same age filter and column names as the on-screen table, so it matches what
    // is shown. On failure reason is filled in for the message.
    if (replaceFile(*target, comparisonCsv(pickAges(m_chart.table, m_ages), columnNames()),
                    LinkTarget::Follow, &reason))
        return true;
    m_prompter.error("Cannot write " + fileFailure(*target, reason), "FILE ERROR");
    return false;
}

bool ComparisonWindow::savePicture() {
    const auto target = m_fileChooser.choose(savePictureDialog("Save the Comparison as a Picture"));
    if (!target)
        return false;
    // The picture is drawn at the pane's current on-screen size with the pane's font, so it
    // matches what the window shows.
    if (writePicture(target->string(), m_pane->size(), [&](QPainter& painter, const QRect& pane) {
            paintComparisonChart(painter, pane, m_chart, m_pane->font(), PaintTarget::Screen);
        }))
        return true;
    m_prompter.error("Cannot write " + target->string() + "!", "FILE ERROR");
    return false;
}

} // namespace azodiva
