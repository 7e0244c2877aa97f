/*
 * Presents the results of screen runs as a list under a separate horizontal header, with buttons
 * to move through the list, run the plan again, save, print or get help. The list's delegate
 * places year-line fields under the header's sections. The header's offset follows the list's
 * horizontal scroll bar, and sizeColumns sizes its sections from measured minimums and per-column
 * weights. When a run ends, the folder remeasures and resizes the columns, then moves the current
 * row according to the view state: Bottom, Top, or GoTo a kept age. Go To, a double click on a
 * year line, or scrolling sets that age, so each run returns to the same year.
 */
#include "ui/ResultsFolder.h"

#include "calculators/FieldValidation.h"
#include "engine/SimulationState.h"
#include "presenters/ColumnWidths.h"
#include "presenters/HelpTopics.h"
#include "presenters/PlannerSession.h"
#include "presenters/ResultLineStyle.h"
#include "text/NumberText.h"
#include "ui/FolderButtons.h"
#include "ui/ResultRowDelegate.h"
#include "ui/ResultsListModel.h"
#include "ui/ViewportResize.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace azodiva {

ResultsFolder::ResultsFolder(PlannerSession& session, ResultsListModel& model,
                             const ListColours& colours, Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_session(session), m_model(model), m_prompter(prompter),
      m_header(new QHeaderView(Qt::Horizontal, this)), m_list(new QListView(this)),
      m_ageField(new QLineEdit(this)), m_detailed(new QCheckBox("Show detailed results", this)),
      m_accounts(new QCheckBox("Show accounts", this)) {
    // The header has its own model holding only the column headings, because the list model has a
    // single column.
    auto* headings = new QStandardItemModel(0, kResultColumns, this);
    for (int column = 0; column < kResultColumns; ++column)
        headings->setHeaderData(column, Qt::Horizontal, resultColumns()[column].header);
    m_header->setModel(headings);
    m_header->setSectionsClickable(false);
    m_header->setDefaultAlignment(Qt::AlignCenter);
    m_header->setStretchLastSection(false);
    // The Ignored horizontal policy lets sizeColumns set the header to the viewport's width rather
    // than the sum of its sections.
    m_header->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    m_list->setModel(&m_model);
    m_list->setUniformItemSizes(true);
    m_list->setItemDelegate(new ResultRowDelegate(*m_header, colours, m_list));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    whenViewportResizes(*m_list, [this] { sizeColumns(); });
    // The delegate reads section positions at paint time, so any section resize must repaint the
    // list.
    connect(m_header, &QHeaderView::sectionResized, m_list->viewport(),
            qOverload<>(&QWidget::update));
    // Scrolling the list sideways shifts the header by the same number of pixels, keeping each
    // heading over its field.
    connect(m_list->horizontalScrollBar(), &QScrollBar::valueChanged, m_header,
            &QHeaderView::setOffset);
    // The order is needed: widths are measured from the new rows before sizing, and positioning
    // comes last so scrollTo works on the final layout.
    connect(&m_model, &ResultsListModel::runEnded, this, [this] {
        measureColumns();
        sizeColumns();
        position();
    });
    connect(m_list, &QListView::doubleClicked, this, &ResultsFolder::rowDoubleClicked);
    // actionTriggered follows scroll-bar actions, so each scroll records which year is at the top.
    connect(m_list->verticalScrollBar(), &QScrollBar::actionTriggered, this,
            &ResultsFolder::keepScrolledAge);

    m_ageField->setMaxLength(9);
    // Room for "120.0" and a little more, at any window size.
    m_ageField->setFixedWidth(m_ageField->fontMetrics().horizontalAdvance("120.0") * 3 / 2 + 12);
    m_ageField->setAccessibleName("Age");
    const RunSwitches& switches = m_session.runs().switches();
    m_detailed->setChecked(switches.detailedResults);
    m_accounts->setChecked(switches.showAccounts);
    // Each box writes its run switch and runs the results again. clicked is not emitted by
    // setChecked, so syncing the boxes in showResults never starts a run.
    connect(m_detailed, &QCheckBox::clicked, this, [this](bool on) {
        m_session.runs().switches().detailedResults = on;
        m_session.runResults();
    });
    connect(m_accounts, &QCheckBox::clicked, this, [this](bool on) {
        m_session.runs().switches().showAccounts = on;
        m_session.runResults();
    });

    FolderButtons* moves = new FolderButtons(this);
    connect(moves->add("Top"), &QPushButton::clicked, this, [this] {
        m_viewState = ViewState::Top;
        position();
    });
    connect(moves->add("Bottom"), &QPushButton::clicked, this, [this] {
        m_viewState = ViewState::Bottom;
        position();
    });
    connect(moves->add("Go To"), &QPushButton::clicked, this, &ResultsFolder::goTo);
    connect(m_ageField, &QLineEdit::returnPressed, this, &ResultsFolder::goTo);
    // The age goes with "Go To", whatever the width.
    auto* ageLabel = new QLabel("Age:", this);
    ageLabel->setBuddy(m_ageField);
    moves->addWidget(ageLabel);
    moves->addWidget(m_ageField);
    auto* moveRow = new QHBoxLayout;
    moveRow->addWidget(moves, 1);
    moveRow->addWidget(m_detailed);
    moveRow->addWidget(m_accounts);

    FolderButtons* runs = new FolderButtons(this);
    connect(runs->add("Run Again"), &QPushButton::clicked, this,
            [this] { m_session.runs().runAgain(); });
    connect(runs->add("Run with random account rates"), &QPushButton::clicked, this,
            [this] { m_session.runs().runWithRandomAccountRates(); });
    connect(runs->add("Run with random group rates"), &QPushButton::clicked, this,
            [this] { m_session.runs().runWithRandomGroupRates(); });

    FolderButtons* others = new FolderButtons(this);
    connect(others->add("Edit inital values and run again"), &QPushButton::clicked, this,
            [this] { emit initialValuesRequested(); });
    connect(others->add("Save"), &QPushButton::clicked, this, [this] {
        // The note is sent only when saving reports success.
        if (m_session.runs().saveResults())
            emit statusNote("Saved to " +
                            QString::fromStdString(m_session.runs().savedResultsFile().string()));
    });
    connect(others->add("Print"), &QPushButton::clicked, this, [this] { emit printRequested(); });
    connect(others->add("Help"), &QPushButton::clicked, this,
            [this] { emit helpRequested(HelpResultsFolder); });

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    layout->addWidget(m_header);
    layout->addWidget(m_list, 1);
    layout->addLayout(moveRow);
    layout->addWidget(runs);
    layout->addWidget(others);
    // Measured here from the headings and any rows already in the model.
    measureColumns();
}

void ResultsFolder::showResults() {
    // Syncs the boxes with switches that may have changed elsewhere.
    m_detailed->setChecked(m_session.runs().switches().detailedResults);
    m_accounts->setChecked(m_session.runs().switches().showAccounts);
    sizeColumns();
    position();
}

void ResultsFolder::goTo() {
    float age = 0;
    // The rule and the field text go to readNumberField. Any error is shown and the list position
    // is left as it was.
    const NumberField rule{kNoField, 10, 1.0f, 120.0f, 7, "AGE ERROR"};
    if (const auto error = readNumberField(m_ageField->text().toStdString(), rule, age)) {
        showFieldError(m_prompter, *error);
        return;
    }
    // A valid entry is cut to a whole age and kept as the GoTo target.
    keepAge(wholeAge(age));
    position();
}

void ResultsFolder::keepAge(int age) {
    m_viewState = ViewState::GoTo;
    m_keptAge = age;
}

// The default is the last row (Bottom). Top, or a GoTo age below the whole start age, goes to row
// 0. A GoTo age up to the end age uses its firstLineOfAge entry when that entry exists and is
// non-negative, clamped to the last row; a GoTo age past the end age stays on the last row.
// Example: kept age 65, firstLineOfAge[65] = 40 and 30 rows select row 29.
void ResultsFolder::position() {
    const int rows = m_model.rowCount();
    if (rows == 0)
        return;
    const InitialValues& initial = m_session.scenario().initial;
    int row = rows - 1;
    if (m_viewState == ViewState::Top ||
        (m_viewState == ViewState::GoTo && m_keptAge < wholeAge(initial.startAge))) {
        row = 0;
    } else if (m_viewState == ViewState::GoTo && m_keptAge <= initial.endAge) {
        const auto& first = m_session.runs().tables().firstLineOfAge;
        if (m_keptAge >= 0 && m_keptAge < static_cast<int>(first.size()) &&
            first[static_cast<std::size_t>(m_keptAge)] >= 0)
            row = std::min(first[static_cast<std::size_t>(m_keptAge)], rows - 1);
    }
    const QModelIndex index = m_model.index(row);
    m_list->setCurrentIndex(index);
    // The year's line heads the list; the first and last rows just come into view.
    m_list->scrollTo(index, m_viewState == ViewState::GoTo ? QAbstractItemView::PositionAtTop
                                                           : QAbstractItemView::EnsureVisible);
}

void ResultsFolder::rowDoubleClicked(const QModelIndex& index) {
    // A negative age, or one outside the whole start and end ages, means the line is not a year
    // line.
    const int age = leadingAge(m_model.rowText(index.row()));
    const InitialValues& initial = m_session.scenario().initial;
    if (age < 0 || age < wholeAge(initial.startAge) || age > wholeAge(initial.endAge)) {
        // Not a year line: an event's line opens that event's dialog.
        const int slot = index.data(ResultsListModel::TagRole).toInt();
        // Only tags within the event slot range open an editor; other lines do nothing.
        if (slot >= 0 && slot < kEventSlots)
            emit eventEditRequested(slot);
        return;
    }
    keepAge(age);
    // Echoes the age in the field, padded to three characters, so Go To can repeat the jump.
    m_ageField->setText(QString::asprintf("%3d", age));
    position();
}

void ResultsFolder::keepScrolledAge() {
    // The list scrolls a row per step, so the slider's position is the top row it goes to.
    const int top = m_list->verticalScrollBar()->sliderPosition();
    const auto& first = m_session.runs().tables().firstLineOfAge;
    for (int age = static_cast<int>(first.size()) - 1; age >= 0; --age) {
        if (first[static_cast<std::size_t>(age)] >= 0 &&
            first[static_cast<std::size_t>(age)] <= top) {
            keepAge(age);
            return;
        }
    }
}

void ResultsFolder::measureColumns() {
    const QFontMetrics metrics = m_list->fontMetrics();
    // Room for the cell's padding on both sides and the separator.
    const int margins = 2 * ResultRowDelegate::kPadding + 2;
    for (int column = 0; column < kResultColumns; ++column)
        m_columnMinimum[column] =
            metrics.horizontalAdvance(QString::fromUtf8(resultColumns()[column].header)) + margins;
    // The age column always has room for "120.0", even before any run.
    m_columnMinimum[0] = std::max(m_columnMinimum[0], metrics.horizontalAdvance("120.0") + margins);
    // Only year lines count, because other lines are drawn across the whole row and need no column
    // room.
    for (int row = 0; row < m_model.rowCount(); ++row) {
        const std::string_view line = m_model.rowText(row);
        if (!isYearLine(line))
            continue;
        const std::vector<std::string> fields = splitYearLine(line);
        for (std::size_t column = 0; column < fields.size(); ++column)
            m_columnMinimum[column] = std::max(
                m_columnMinimum[column],
                metrics.horizontalAdvance(QString::fromStdString(fields[column]).trimmed()) +
                    margins);
    }
}

void ResultsFolder::sizeColumns() {
    // The header spans the list's rows, not its scroll bar.
    const int width = m_list->viewport()->width();
    // The height follows the header's own size hint.
    m_header->setFixedSize(width, m_header->sizeHint().height());
    // Shares of the width, but no value is cut: columns that do not fit scroll sideways with
    // the header.
    std::vector<int> weights;
    for (const ResultColumn& column : resultColumns())
        weights.push_back(column.width534);
    // fitColumns receives each column's minimum, a weight per column taken from its width534
    // value, and the viewport width. The widths it returns are applied to the header sections.
    const std::vector<int> widths = fitColumns(
        std::vector<int>(m_columnMinimum.begin(), m_columnMinimum.end()), weights, width);
    for (int column = 0; column < kResultColumns; ++column)
        m_header->resizeSection(column, widths[static_cast<std::size_t>(column)]);
    // Lays the list out again so the delegate's sizeHint picks up the new header length and the
    // horizontal scroll range follows it.
    m_list->doItemsLayout();
}

} // namespace azodiva
