/*
 * Shows EventListModel's lines in a tree view used as a flat list with whole-row selection. The
 * buttons and double clicks become signals that carry a row for the caller to act on. rebuild
 * reloads the model after the lines change. The first column's width is refitted on each rebuild
 * and on each viewport resize.
 */
#include "ui/ScenarioFolder.h"

#include "presenters/HelpTopics.h"
#include "ui/EventListModel.h"
#include "ui/FolderButtons.h"
#include "ui/SpacedRowDelegate.h"
#include "ui/ViewportResize.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QTreeView>
#include <QVBoxLayout>

namespace azodiva {

ScenarioFolder::ScenarioFolder(const std::vector<std::string>& lines, const ListColours& colours,
                               QWidget* parent)
    : QWidget(parent), m_model(new EventListModel(lines, this)), m_list(new QTreeView(this)) {
    m_list->setModel(m_model);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    // Parented to the list, which therefore deletes it.
    m_list->setItemDelegate(new SpacedRowDelegate(m_list));
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->header()->setSectionsMovable(false);
    // The last column stretches over whatever width the first leaves.
    m_list->header()->setStretchLastSection(true);
    colours.applyTo(*m_list);
    whenViewportResizes(*m_list, [this] { sizeColumns(); });

    FolderButtons* buttons = new FolderButtons(this);
    connect(buttons->add("Add"), &QPushButton::clicked, this, [this] { emit addRequested(); });
    connect(buttons->add("Edit"), &QPushButton::clicked, this,
            [this] { emit editRequested(selectedRow()); });
    connect(buttons->add("Copy"), &QPushButton::clicked, this,
            [this] { emit copyRequested(selectedRow()); });
    connect(buttons->add("Delete"), &QPushButton::clicked, this,
            [this] { emit deleteRequested(selectedRow()); });
    connect(m_list, &QTreeView::doubleClicked, this,
            [this](const QModelIndex& index) { emit editRequested(index.row()); });
    connect(buttons->add("Graph"), &QPushButton::clicked, this, &ScenarioFolder::graphRequested);
    connect(buttons->add("Help"), &QPushButton::clicked, this,
            [this] { emit helpRequested(HelpScenarioFolder); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(new QLabel("Double click an event to edit.", this));
    layout->addWidget(buttons);
}

int ScenarioFolder::selectedRow() const {
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    // The first of the selected rows, or -1 when none is selected.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ScenarioFolder::rebuild() {
    m_model->reload();
    sizeColumns();
}

void ScenarioFolder::sizeColumns() {
    // Measured from the font rather than the rows, which a folder not yet shown has not laid
    // out: the widest age, "120.0", with the cell's margins.
    const QFontMetrics metrics = m_list->fontMetrics();
    const int widestAge =
        metrics.horizontalAdvance(QStringLiteral("120.0")) + 2 * metrics.averageCharWidth();
    // At least the header's own hint and the widest age.
    const int fitted = std::max(m_list->header()->sectionSizeHint(0), widestAge);
    const int width = m_list->viewport()->width();
    // Grows with the viewport: 570 px gives 30, 1140 gives 60, and 400 gives 21 by integer
    // division, but never less than the fitted width.
    m_list->header()->resizeSection(0, std::max(30 * width / 570, fitted));
}

} // namespace azodiva
