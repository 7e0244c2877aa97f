/*
 * Shows the plan's accounts in a sortable table with a withdrawal-order box, a count and a total,
 * and turns button clicks into signals for its owner to act on. The sort settings live in a shared
 * AccountSortState. A header click or the box changes that state, then rebuild applies it to the
 * scenario's accounts in place, resets the model and brings the indicator, labels and column
 * widths back in line. The model reads the scenario directly, so rebuild has to run after any
 * change to the accounts.
 */
#include "ui/AccountsFolder.h"

#include "presenters/AccountTableText.h"
#include "presenters/ColumnWidths.h"
#include "presenters/HelpTopics.h"
#include "ui/AccountTableModel.h"
#include "ui/FolderButtons.h"
#include "ui/ViewportResize.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

namespace azodiva {

namespace {

/// Draws the rule that separates the right-aligned number columns.
class ColumnRuleDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Draws the normal cell first, then a vertical line on its left edge for right-aligned
    // columns, so each number column is fenced off from the one before it.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        if (accountColumn(index.column()).rightAligned) {
            // Saving and restoring keeps the pen change from reaching later cells painted with the
            // same painter.
            painter->save();
            painter->setPen(option.palette.color(QPalette::Mid));
            painter->drawLine(option.rect.topLeft(), option.rect.bottomLeft());
            painter->restore();
        }
    }
};

} // namespace

AccountsFolder::AccountsFolder(Scenario& scenario, AccountSortState& sort,
                               const ListColours& colours, QWidget* parent)
    : QWidget(parent), m_scenario(scenario), m_sort(sort),
      m_model(new AccountTableModel(scenario, colours.warning, this)), m_table(new QTreeView(this)),
      m_withdrawalOrder(new QCheckBox("Sort by withdrawal order", this)), m_count(new QLabel(this)),
      m_total(new QLabel(this)) {
    m_table->setModel(m_model);
    m_table->setRootIsDecorated(false);
    m_table->setUniformRowHeights(true);
    m_table->setAllColumnsShowFocus(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setItemDelegate(new ColumnRuleDelegate(m_table));
    m_table->header()->setSectionsClickable(true);
    m_table->header()->setSectionsMovable(false);
    m_table->header()->setStretchLastSection(false);
    m_table->header()->setSortIndicatorShown(true);
    colours.applyTo(*m_table);
    // Columns are refitted whenever the viewport changes size, not only on rebuild, so their
    // shares follow the window's width.
    whenViewportResizes(*m_table, [this] { sizeColumns(); });
    // The view never sorts itself: a header click goes through the shared sort state, which
    // reorders the scenario's accounts.
    connect(m_table->header(), &QHeaderView::sectionClicked, this, &AccountsFolder::sortBy);
    connect(m_withdrawalOrder, &QCheckBox::clicked, this, &AccountsFolder::setWithdrawalOrder);

    auto* hint = new QLabel("Double click an account to edit.", this);
    auto* options = new QHBoxLayout;
    options->addWidget(hint);
    options->addStretch();
    options->addWidget(m_withdrawalOrder);

    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel("Number of Accounts:", this));
    totals->addWidget(m_count);
    totals->addSpacing(24);
    totals->addWidget(new QLabel("Total:", this));
    totals->addWidget(m_total);
    totals->addStretch();

    FolderButtons* buttons = new FolderButtons(this);
    connect(buttons->add("Add"), &QPushButton::clicked, this, &AccountsFolder::addRequested);
    // Edit and Delete do nothing when no row is selected, because selectedPosition then gives -1.
    connect(buttons->add("Edit"), &QPushButton::clicked, this, [this] {
        if (const int position = selectedPosition(); position >= 0)
            emit editRequested(position);
    });
    connect(buttons->add("Import"), &QPushButton::clicked, this, &AccountsFolder::importRequested);
    connect(buttons->add("Delete"), &QPushButton::clicked, this, [this] {
        if (const int position = selectedPosition(); position >= 0)
            emit deleteRequested(position);
    });
    // A double click passes the clicked row straight on, without the selection check that Edit
    // makes.
    connect(m_table, &QTreeView::doubleClicked, this,
            [this](const QModelIndex& index) { emit editRequested(index.row()); });
    connect(buttons->add("Help"), &QPushButton::clicked, this,
            [this] { emit helpRequested(HelpAccountsFolder); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 1);
    layout->addLayout(options);
    layout->addLayout(totals);
    layout->addWidget(buttons);
}

void AccountsFolder::rebuild() {
    // Sorting reorders the scenario's accounts before the reset, so every position emitted
    // afterwards is a position in the new order.
    m_sort.apply(m_scenario);
    m_model->reload();
    m_withdrawalOrder->setChecked(m_sort.withdrawalOrder());
    // The sort key's enumerator value is used directly as the header section that shows the
    // indicator.
    const int key = static_cast<int>(m_sort.key());
    m_table->header()->setSortIndicator(key, m_sort.ascending() ? Qt::AscendingOrder
                                                                : Qt::DescendingOrder);
    m_count->setText(QString::fromStdString(accountCountText(m_scenario)));
    m_total->setText(QString::fromStdString(accountTotalText(m_scenario)).trimmed());
    sizeColumns();
}

int AccountsFolder::selectedPosition() const {
    const QModelIndex current = m_table->currentIndex();
    // A current index is not enough on its own; its row must also be selected, so a focused but
    // deselected row gives -1.
    if (!current.isValid() || !m_table->selectionModel()->isRowSelected(current.row()))
        return -1;
    // A row at or beyond the scenario's account count also gives -1, so no caller receives a
    // position the scenario does not have.
    return current.row() < m_scenario.accountCount() ? current.row() : -1;
}

void AccountsFolder::sortBy(int column) {
    m_sort.clickHeader(column);
    rebuild();
}

void AccountsFolder::setWithdrawalOrder(bool checked) {
    m_sort.setWithdrawalOrder(checked);
    rebuild();
}

int AccountsFolder::contentWidth(int column) const {
    // The tree view keeps its override protected; the item view's is the public one.
    const QAbstractItemView& view = *m_table;
    return view.sizeHintForColumn(column);
}

void AccountsFolder::sizeColumns() {
    QHeaderView* header = m_table->header();
    // Shares of the width, never narrower than the heading or a value: an amount is never cut.
    // What does not fit scrolls sideways.
    std::vector<int> minimum;
    std::vector<int> weights;
    for (int column = 0; column < kAccountColumns; ++column) {
        // A column's floor is the larger of its heading's and its contents' size hint; a heading
        // needing 60 pixels over values needing 85 gives 85.
        minimum.push_back(std::max(header->sectionSizeHint(column), contentWidth(column)));
        weights.push_back(accountColumn(column).width540);
    }
    // The weights are the columns' width540 values, and fitColumns turns them, the floors and the
    // viewport width into one width per column, applied in column order.
    const std::vector<int> widths = fitColumns(minimum, weights, m_table->viewport()->width());
    for (int column = 0; column < kAccountColumns; ++column)
        header->resizeSection(column, widths[static_cast<std::size_t>(column)]);
}

} // namespace azodiva
