#pragma once

#include "graphs/PlottedRun.h"
#include "render/PaneView.h"
#include "ui/GraphPane.h"

#include <QImage>
#include <QMainWindow>
#include <filesystem>
#include <memory>
#include <vector>

class QComboBox;

namespace azodiva {

class FileChooser;
class Printing;
class Prompter;

/// What a graph window asks of the program: messages, file dialogs and the printer.
struct GraphWindowServices {
    Prompter& prompter;
    FileChooser& fileChooser;
    Printing& printing;
};

/// A window of its own over one plot file: every graph the file holds (the summary, the year
/// graphs, the account folders, the groups and the pie of a chosen year) in the graph folders'
/// pane, with the chart style and legend to choose, the zoom, copy, pictures and printing. It
/// shows the file as it was read and nothing of the plan open in the main window, so any
/// number of them can be open at once.
class GraphWindow : public QMainWindow, public GraphSourceProvider {
    Q_OBJECT
public:
    /// The window over the plot file at `path`, or null after the file was refused with a
    /// message.
    static GraphWindow* open(const std::filesystem::path& path, GraphWindowServices services,
                             QWidget* parent);

    GraphSource graphSource() const override;

    GraphPane* pane() const { return m_pane; }
    PaneView& view() { return m_view; }
    const PlottedRun& run() const { return *m_run; }
    /// The graph chooser: its items are the folders' labels.
    QComboBox* graphChooser() const { return m_graphs; }
    /// Shows the graph of the chooser's item `item`.
    void showGraph(int item);
    /// The graph as the pane shows it, at the pane's size.
    QImage picture() const;
    void copyPicture();
    /// Asks for a PNG or PDF file and writes the graph into it; false when cancelled or failed
    /// (reported).
    bool savePicture();
    bool print();
    /// A further window over a plot file the user chooses.
    void openAnother();

private:
    GraphWindow(const std::filesystem::path& path, std::unique_ptr<PlottedRun> run,
                GraphWindowServices services, QWidget* parent);
    void buildMenus();
    void buildToolBar();
    void refreshChoices();

    std::filesystem::path m_path;
    std::unique_ptr<PlottedRun> m_run;
    GraphWindowServices m_services;
    PaneView m_view;
    GraphPane* m_pane;
    QComboBox* m_graphs = nullptr;
    QComboBox* m_styles = nullptr;
    QComboBox* m_legend = nullptr;
    /// The folder index of each item of the graph chooser.
    std::vector<int> m_folders;
};

} // namespace azodiva
