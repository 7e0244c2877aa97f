/*
 * Shows a table of text rows in a resizable dialog whose columns always fill the visible width in
 * fixed proportions. The constructor fills a read-only QTableWidget that selects one whole row at
 * a time. It places OK and one caller-named action button under the table, and makes the dialog an
 * event filter on the table's viewport. Each resize of that viewport then calls shareWidth, which
 * divides the current width among the columns by m_parts.
 */
#include "ui/CalculatorTableWindow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <numeric>

namespace azodiva {

namespace {

/// Room the window starts with: every column reads without cutting its title.
constexpr int kStartWidth = 1000;
constexpr int kStartHeight = 520;

} // namespace

// The table gets one row per input row and one column per title; the parts are copied into m_parts
// so shareWidth can use them after the caller's Table is gone.
CalculatorTableWindow::CalculatorTableWindow(const Table& table, const ListColours& colours,
                                             const QString& action, std::function<void()> onAction,
                                             QWidget* parent)
    : QDialog(parent), m_table(new QTableWidget(static_cast<int>(table.rows.size()),
                                                static_cast<int>(table.titles.size()), this)),
      m_action(new QPushButton(action, this)), m_parts(table.parts) {
    setWindowTitle(table.caption);
    setSizeGripEnabled(true);
    m_table->setHorizontalHeaderLabels(table.titles);
    m_table->setAccessibleName(table.caption);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    // With no horizontal scroll bar the columns must fit inside the viewport, which shareWidth
    // sees to on every resize.
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 4);
    colours.applyTo(*m_table);
    for (int row = 0; row < static_cast<int>(table.rows.size()); ++row) {
        const QStringList& cells = table.rows[static_cast<std::size_t>(row)];
        // Cells past the last title are dropped, and a short row leaves its remaining cells with
        // no item, so they show empty.
        for (int column = 0; column < cells.size() && column < m_table->columnCount(); ++column) {
            auto* item = new QTableWidgetItem(cells[column].trimmed());
            // Numbers line up on the right, the age column on the left.
            item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                               : Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(row, column, item);
        }
    }

    auto* ok = new QPushButton("OK", this);
    ok->setAccessibleName("OK");
    ok->setDefault(true);
    m_action->setAccessibleName(action);
    // Not auto-default, so Enter still presses OK, the default button, even while the action
    // button has focus.
    m_action->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The callback is moved into the slot and runs only on a click; an empty one makes the button
    // do nothing.
    connect(m_action, &QPushButton::clicked, this, [onAction = std::move(onAction)] {
        if (onAction)
            onAction();
    });
    // The buttons sit centred under the table.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(m_action);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 8);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    // Every change of the table's width shares it out again.
    m_table->viewport()->installEventFilter(this);
    resize(kStartWidth, kStartHeight);
}

bool CalculatorTableWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table->viewport() && event->type() == QEvent::Resize)
        shareWidth();
    // Passing the event on to the base class keeps the table's own handling of the resize.
    return QDialog::eventFilter(watched, event);
}

void CalculatorTableWindow::shareWidth() {
    const int whole = std::accumulate(m_parts.begin(), m_parts.end(), 0);
    // An empty or all-zero list of parts leaves the column widths as they are.
    if (whole <= 0)
        return;
    const int width = m_table->viewport()->width();
    // Integer division rounds each width down: parts {33, 77, 90} (sum 200) in a 1001-pixel
    // viewport give 165, 385 and 450, one pixel short of the whole.
    for (int column = 0; column < static_cast<int>(m_parts.size()); ++column)
        m_table->setColumnWidth(column, width * m_parts[static_cast<std::size_t>(column)] / whole);
}

} // namespace azodiva
