/*
 * Shows a report's screen page in a read-only table dialog and prints it. The constructor builds
 * the widgets and then calls fillTable. fillTable reads the report table from the session's work
 * directory, records each column's natural width and selects the first row. sizeColumns spreads
 * those widths over the viewport, and the event filter runs it again whenever the viewport
 * resizes. Selecting a row copies its first cell into the disabled "Selected Age" field, and
 * printSelectedAge reads that label back to pick the breakdown. Printing holds this dialog as its
 * owner while the dialog is open; the owner is cleared when the dialog finishes and again when it
 * is destroyed.
 */
#include "ui/ReportViewer.h"

#include "presenters/CommandOutputs.h"
#include "presenters/PlannerSession.h"
#include "reports/AgeBreakdownPages.h"
#include "reports/ResultReports.h"
#include "ui/Printing.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <numeric>

namespace azodiva {

namespace {

// Reports with fewer columns than this are stretched to fill the viewport; wider ones keep their
// natural widths and scroll sideways.
constexpr int kStretchBelowColumns = 8;
// Horizontal pixels added to each measured text width in a column.
constexpr int kCellPadding = 16;
// Vertical pixels added to the font height for each row.
constexpr int kRowPadding = 6;

// The first column reads from the left and every other column from the right, all vertically
// centred.
Qt::Alignment alignmentOf(int column) {
    return (column == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
}

// Auto-default is off so that Enter triggers only the button made default (OK), not whichever
// button last had focus.
QPushButton* button(const QString& text, QWidget* parent) {
    auto* pushButton = new QPushButton(text, parent);
    pushButton->setAccessibleName(text);
    pushButton->setAutoDefault(false);
    return pushButton;
}

} // namespace

// A command with no report kind falls back to NetWorth. The age field reads "0.0" until a row is
// selected.
ReportViewer::ReportViewer(int command, PlannerSession& session, Printing& printing,
                           Prompter& prompter, const ListColours& colours, QWidget* parent)
    : QDialog(parent), m_kind(reportOfCommand(command).value_or(ReportKind::NetWorth)),
      m_session(session), m_printing(printing), m_prompter(prompter),
      m_table(new QTableWidget(this)), m_selectedAge(new QLineEdit("0.0", this)) {
    setWindowTitle(QString::fromStdString(reportViewerTitle(command)));
    setWindowIcon(QApplication::windowIcon());
    setObjectName("REPORTSCHEDULE");
    m_table->setAccessibleName(windowTitle());
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->setWordWrap(false);
    colours.applyTo(*m_table);

    auto* selectedLabel = new QLabel("Selected Age", this);
    selectedLabel->setBuddy(m_selectedAge);
    m_selectedAge->setEnabled(false);
    m_selectedAge->setAccessibleName("Selected Age");
    // The field's width is capped at a padded sample label, so it does not stretch across the row.
    m_selectedAge->setMaximumWidth(m_selectedAge->fontMetrics().horizontalAdvance("  999.9-O  "));
    auto* ok = button("OK", this);
    auto* print = button("Print", this);
    auto* printAge = button("Print Selected Age", this);
    // Only AccountFlow reports offer the per-age breakdown.
    printAge->setVisible(m_kind == ReportKind::AccountFlow);
    ok->setDefault(true);

    auto* ageRow = new QHBoxLayout;
    ageRow->addStretch();
    ageRow->addWidget(selectedLabel);
    ageRow->addWidget(m_selectedAge);
    ageRow->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(print);
    buttons->addWidget(printAge);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 1);
    layout->addLayout(ageRow);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(print, &QPushButton::clicked, this, &ReportViewer::printReport);
    connect(printAge, &QPushButton::clicked, this, &ReportViewer::printSelectedAge);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &ReportViewer::showSelection);

    // The event filter is installed after filling, so later viewport resizes re-spread the
    // measured widths.
    fillTable();
    m_table->viewport()->installEventFilter(this);
    // Both finished and the destructor clear the owner, so Printing never keeps a pointer to a
    // closed or destroyed dialog.
    m_printing.setOwner(this);
    connect(this, &QDialog::finished, this, [this] { m_printing.setOwner(nullptr); });
    // With a parent, the dialog takes the parent's width less 20 pixels and three quarters of its
    // height.
    if (parent)
        resize(parent->width() - 20, parent->height() * 3 / 4);
}

ReportViewer::~ReportViewer() {
    m_printing.setOwner(nullptr);
}

void ReportViewer::fillTable() {
    // If the report table cannot be read, the error is shown and the table keeps no columns, so
    // later sizing has nothing to size.
    const std::optional<ReportTable> report = readReportTable(m_session.workDir());
    if (!report) {
        m_prompter.error("Cannot open spage1", "FILE OPEN ERROR");
        return;
    }
    const int columns = static_cast<int>(report->headings.size());
    m_table->setColumnCount(columns);
    m_table->setRowCount(static_cast<int>(report->rows.size()));
    const QFontMetrics cellMetrics = m_table->fontMetrics();
    const QFontMetrics headingMetrics = m_table->horizontalHeader()->fontMetrics();
    m_table->verticalHeader()->setDefaultSectionSize(cellMetrics.height() + kRowPadding);
    for (int c = 0; c < columns; ++c) {
        const QString heading = QString::fromStdString(report->headings[std::size_t(c)]);
        auto* header = new QTableWidgetItem(heading);
        header->setTextAlignment(alignmentOf(c));
        m_table->setHorizontalHeaderItem(c, header);
        // Each column starts at the wider of its heading and a sample value (the age sample for
        // column 0, the amount sample elsewhere), plus padding.
        const QString sample = QString::fromUtf8(c == 0 ? kAgeSample : kAmountSample);
        m_naturalWidths.push_back(std::max(headingMetrics.horizontalAdvance(heading),
                                           cellMetrics.horizontalAdvance(sample)) +
                                  kCellPadding);
    }
    for (int r = 0; r < m_table->rowCount(); ++r) {
        const auto& fields = report->rows[std::size_t(r)];
        // A row with fewer fields than headings leaves its trailing cells empty, and fields beyond
        // the headings are dropped.
        for (int c = 0; c < std::min(columns, static_cast<int>(fields.size())); ++c) {
            const QString text = QString::fromStdString(fields[std::size_t(c)]);
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(alignmentOf(c));
            m_table->setItem(r, c, item);
            // A label or an amount longer than the sample still shows whole.
            int& width = m_naturalWidths[std::size_t(c)];
            width = std::max(width, cellMetrics.horizontalAdvance(text.trimmed()) + kCellPadding);
        }
    }
    sizeColumns();
    // Selecting row 0 emits itemSelectionChanged, so showSelection fills the age field at once.
    if (m_table->rowCount() > 0) {
        m_table->selectRow(0);
        m_table->setFocus();
    }
}

void ReportViewer::sizeColumns() {
    // Example: natural widths 100, 200 and 100 sum to 400. With a 600-pixel viewport and
    // stretching on, they become 150, 300 and 150. Integer division can leave a few pixels unused,
    // and max(sum, 1) keeps the division defined.
    const int sum = std::accumulate(m_naturalWidths.begin(), m_naturalWidths.end(), 0);
    const int room = m_table->viewport()->width();
    // A report of few columns is stretched across the table.
    const bool stretch = static_cast<int>(m_naturalWidths.size()) < kStretchBelowColumns;
    for (std::size_t c = 0; c < m_naturalWidths.size(); ++c) {
        const int width =
            stretch ? m_naturalWidths[c] * room / std::max(sum, 1) : m_naturalWidths[c];
        m_table->setColumnWidth(static_cast<int>(c), width);
    }
}

bool ReportViewer::eventFilter(QObject* watched, QEvent* event) {
    // The columns of a short report follow the table's width.
    if (watched == m_table->viewport() && event->type() == QEvent::Resize)
        sizeColumns();
    // The base class's answer is returned, so the resize is not consumed here.
    return QDialog::eventFilter(watched, event);
}

QString ReportViewer::selectedLabel() const {
    return m_selectedAge->text();
}

void ReportViewer::showSelection() {
    const QList<QTableWidgetItem*> selected = m_table->selectedItems();
    // With whole-row selection every cell of the row arrives, but only column 0's text is copied.
    // An empty selection leaves the field unchanged.
    for (QTableWidgetItem* item : selected)
        if (item->column() == 0)
            m_selectedAge->setText(item->text());
}

// Gathers the session's run tables, scenario, work directory and prompter, and prints the whole
// report of this dialog's kind.
void ReportViewer::printReport() {
    const ReportSources sources{m_session.runs().tables(), m_session.scenario(),
                                m_session.workDir(), m_prompter};
    printResultReport(sources, m_kind, m_printing);
}

void ReportViewer::printSelectedAge() {
    const std::string label = selectedLabel().toStdString();
    const ReportSources sources{m_session.runs().tables(), m_session.scenario(),
                                m_session.workDir(), m_prompter};
    // Fewer than one page means there is nothing to print, so no print job starts.
    const int pages = buildAgeBreakdownPages(sources, label);
    if (pages < 1)
        return;
    // A label containing 'I' prints as the incoming breakdown and any other label as the outgoing
    // one. The age given to printing comes from the same label.
    const ReportKind kind =
        label.find('I') != std::string::npos ? ReportKind::AgeIncoming : ReportKind::AgeOutgoing;
    m_printing.printReportPages({pages, kind, ageOfLabel(label), {}});
}

} // namespace azodiva
