/*
 * Opens a window of its own over one plot file: the static open reads the file, reports a refusal
 * and otherwise builds a window that owns the run read and serves it as the graph source of a
 * GraphPane. Toolbar combo items map to folder indexes through m_folders and to styles and legends
 * through parallel arrays. refreshChoices runs before each paint and brings the combos back in
 * line with changes made through the pane's own menu and keys. Pictures and saved files paint a
 * copy of the view with the same painter, and printing borrows the shared printing service with
 * this window as its owner.
 */
#include "ui/GraphWindow.h"

#include "graphs/AccountFolders.h"
#include "graphs/ZoomWindow.h"
#include "platform/FileChooser.h"
#include "platform/Prompter.h"
#include "presenters/FileDialogs.h"
#include "presenters/FolderModel.h"
#include "render/GraphInteraction.h"
#include "render/GraphPainter.h"
#include "render/PictureWriter.h"
#include "ui/Printing.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <iterator>
#include <variant>

namespace azodiva {

namespace {

// Parallel arrays: a combo item's index is used directly as an index into the matching value
// array, and refreshChoices goes the other way by position.
constexpr const char* kStyleNames[] = {"Bars", "3-D Bars", "Lines"};
constexpr ChartStyle kStyles[] = {ChartStyle::Bars, ChartStyle::ThreeDimensionalBars,
                                  ChartStyle::Lines};
constexpr const char* kLegendNames[] = {"Legend on Top", "Legend Under the Data", "No Legend"};
constexpr LegendPlacement kLegends[] = {LegendPlacement::OnTop, LegendPlacement::Under,
                                        LegendPlacement::Hidden};

/// The folder that shows a kind first: the first account folder for the accounts.
int folderOfKind(GraphKind kind) {
    // Any kind not listed, the pie among them, maps to the net worth folder.
    switch (kind) {
    case GraphKind::IncomingOutgoing:
        return IncomingOutgoingTab;
    case GraphKind::Incoming:
        return IncomingTab;
    case GraphKind::Outgoing:
        return OutgoingTab;
    case GraphKind::Groups:
        return GroupsTab;
    case GraphKind::Accounts:
        return FirstAccountGraphTab;
    default:
        return NetWorthTab;
    }
}

// Adds a caption and an empty combo box to the bar, both parented to `parent`; the caller fills
// the combo box.
QComboBox* labelledChooser(QToolBar* bar, const QString& label, QWidget* parent) {
    auto* chooser = new QComboBox(parent);
    chooser->setAccessibleName(label);
    chooser->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* caption = new QLabel(label + ":", parent);
    caption->setBuddy(chooser);
    caption->setContentsMargins(8, 0, 4, 0);
    bar->addWidget(caption);
    bar->addWidget(chooser);
    return chooser;
}

} // namespace

GraphWindow* GraphWindow::open(const std::filesystem::path& path, GraphWindowServices services,
                               QWidget* parent) {
    PlotFileReading reading = loadPlotFile(path);
    // A reading holds either an error or the file's contents; an error is shown and no window is
    // made.
    if (const auto* error = std::get_if<PlotFileError>(&reading)) {
        services.prompter.error(error->message, "FILE ERROR");
        return nullptr;
    }
    auto run = std::make_unique<PlottedRun>(std::get<PlotFileContents>(std::move(reading)));
    // The window deletes itself when closed, so the returned pointer is not valid after that.
    auto* window = new GraphWindow(path, std::move(run), services, parent);
    window->show();
    return window;
}

GraphWindow::GraphWindow(const std::filesystem::path& path, std::unique_ptr<PlottedRun> run,
                         GraphWindowServices services, QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_path(path), m_run(std::move(run)), m_services(services),
      m_pane(new GraphPane(m_view, *this, this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    const QString file = QString::fromStdString(path.filename().string());
    setWindowTitle(QString("Graph - %1 (%2)").arg(file, QString::fromStdString(m_run->planName())));
    setCentralWidget(m_pane);
    buildMenus();
    buildToolBar();
    statusBar()->showMessage("Click a year to choose it; Shift with the right button on two "
                             "ages zooms in; the right button offers the pie and the legend.");
    // Connected before the first showGraph, so the combos are brought in line at the very first
    // paint.
    connect(m_pane, &GraphPane::aboutToPaint, this, &GraphWindow::refreshChoices);
    // m_folders is filled by buildToolBar, which must run before this lookup; a kind whose folder
    // is not among the items falls back to the chooser's first item.
    const int first = folderOfKind(m_run->graphKind());
    const auto found = std::find(m_folders.begin(), m_folders.end(), first);
    showGraph(found == m_folders.end() ? 0 : static_cast<int>(found - m_folders.begin()));
    resize(900, 620);
}

void GraphWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    file->addAction("&Open Plot File...", QKeySequence::Open, this, &GraphWindow::openAnother);
    file->addAction("Save &Picture...", QKeySequence::Save, this, &GraphWindow::savePicture);
    file->addAction("&Print...", QKeySequence::Print, this, &GraphWindow::print);
    file->addSeparator();
    file->addAction("&Close", QKeySequence::Close, this, &QWidget::close);
    QMenu* edit = menuBar()->addMenu("&Edit");
    edit->addAction("&Copy", QKeySequence::Copy, this, &GraphWindow::copyPicture);
}

void GraphWindow::buildToolBar() {
    QToolBar* bar = addToolBar("Graph");
    bar->setMovable(false);
    m_graphs = labelledChooser(bar, "Graph", this);
    const int accounts = m_run->tables().accountCount;
    const std::vector<std::string> labels = folderLabels(accounts, true);
    // Only the Summary and the graph folders become items; m_folders keeps each item's folder
    // index, since the item positions skip the other folders.
    for (int folder = 0; folder < folderCount(accounts); ++folder)
        if (folder == SummaryTab || isGraphFolder(folder)) {
            m_folders.push_back(folder);
            m_graphs->addItem(QString::fromStdString(labels[static_cast<std::size_t>(folder)]));
        }
    connect(m_graphs, &QComboBox::activated, this, &GraphWindow::showGraph);

    m_styles = labelledChooser(bar, "Style", this);
    for (const char* name : kStyleNames)
        m_styles->addItem(name);
    connect(m_styles, &QComboBox::activated, this, [this](int item) {
        // The item index goes straight into kStyles, which relies on the combo keeping
        // kStyleNames' order.
        m_pane->interaction().setStyle(kStyles[item]);
        m_pane->update();
    });
    m_legend = labelledChooser(bar, "Legend", this);
    for (const char* name : kLegendNames)
        m_legend->addItem(name);
    connect(m_legend, &QComboBox::activated, this, [this](int item) {
        m_view.legend = kLegends[item];
        m_pane->update();
    });
    bar->addSeparator();
    bar->addAction("Pie of Chosen Year", this, [this] {
        // showPie returns whether a pie was shown; the pane repaints only then.
        if (m_pane->interaction().showPie())
            m_pane->update();
    });
    bar->addAction("All Years", this, [this] {
        m_pane->interaction().showAllYears(graphSource());
        m_pane->update();
    });
}

GraphSource GraphWindow::graphSource() const {
    return {m_run->tables(), m_run->scenario(), m_run->information()};
}

void GraphWindow::showGraph(int item) {
    // Indexes outside the chooser's items are ignored.
    if (item < 0 || item >= static_cast<int>(m_folders.size()))
        return;
    const int folder = m_folders[static_cast<std::size_t>(item)];
    GraphState& state = m_view.state;
    m_view.overview = folder == SummaryTab;
    const GraphView graph = graphView(folder, m_run->tables().accountCount);
    state.graphKind = graph.graphKind;
    state.accountFolder = graph.firstAccount / kAccountsPerFolder;
    // A newly chosen graph starts unzoomed over every year, and the interaction drops what it held
    // for the previous graph.
    state.zoomed = false;
    showAllYears(state, m_run->tables());
    m_pane->interaction().reset();
    // Keeps the chooser in step when the graph is chosen from code, as the constructor does.
    m_graphs->setCurrentIndex(item);
    m_pane->update();
}

void GraphWindow::refreshChoices() {
    // The pane's own menu and keys change the style and the legend too.
    const bool pie = m_view.state.graphKind == GraphKind::Pie;
    // A pie has neither style nor legend, and the overview has no legend, matching what the pane's
    // menu offers.
    m_styles->setEnabled(!pie);
    m_legend->setEnabled(!pie && !m_view.overview);
    const auto style = std::find(std::begin(kStyles), std::end(kStyles), chartStyle(m_view.state));
    // The position found in kStyles is the combo item, since both arrays share the combo's order.
    m_styles->setCurrentIndex(static_cast<int>(style - std::begin(kStyles)));
    const auto legend = std::find(std::begin(kLegends), std::end(kLegends), m_view.legend);
    m_legend->setCurrentIndex(static_cast<int>(legend - std::begin(kLegends)));
}

QImage GraphWindow::picture() const {
    // The image takes the pane's size and a white background before the graph is painted onto it.
    QImage image(m_pane->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // picture is const and the painter takes a view it may write to, so a copy leaves the pane's
    // own view as it is.
    PaneView view = m_view;
    GraphPainter(painter, graphSource(), m_pane->font(), PaintTarget::Screen)
        .paint(image.rect(), view);
    return image;
}

void GraphWindow::copyPicture() {
    QGuiApplication::clipboard()->setImage(picture());
}

bool GraphWindow::savePicture() {
    const std::optional<std::filesystem::path> target =
        m_services.fileChooser.choose(savePictureDialog("Save the Graph as a Picture"));
    if (!target)
        return false;
    PaneView view = m_view;
    const GraphSource source = graphSource();
    // writePicture calls back with its own painter and the pane's rect; false means the file could
    // not be written, which is reported below.
    if (writePicture(target->string(), m_pane->size(), [&](QPainter& painter, const QRect& pane) {
            GraphPainter(painter, source, m_pane->font(), PaintTarget::Screen).paint(pane, view);
        }))
        return true;
    m_services.prompter.error("Cannot write " + target->string() + "!", "FILE ERROR");
    return false;
}

bool GraphWindow::print() {
    // The owner is set only for this print and cleared after, so the service holds no pointer to a
    // window that deletes itself on close.
    m_services.printing.setOwner(this);
    const bool printed = m_services.printing.printGraph(graphSource(), m_view);
    m_services.printing.setOwner(nullptr);
    m_pane->update();
    return printed;
}

void GraphWindow::openAnother() {
    FileDialogRequest request = openPlotFileDialog("Open a Plot File");
    // The file dialog starts in the folder of the plot file this window shows.
    request.startFolder = m_path.parent_path();
    if (const auto path = m_services.fileChooser.choose(request))
        open(*path, m_services, parentWidget());
}

} // namespace azodiva
