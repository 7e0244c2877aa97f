#pragma once

#include "graphs/PlottedRun.h"
#include "render/ComparisonPainter.h"

#include <QMainWindow>
#include <filesystem>
#include <memory>
#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;
class QTableWidget;

namespace azodiva {

class FileChooser;
class Prompter;

/// "Compare Scenarios": two or more plot files side by side. The user adds and removes the
/// files; the window draws one series of each (the net worth first) as a line on one axis, and
/// lists it at the ages the user picks, in a table that can be written as CSV. Like the graph
/// windows it shows the files, not the plan open in the main window.
class ComparisonWindow : public QMainWindow {
    Q_OBJECT
public:
    ComparisonWindow(Prompter& prompter, FileChooser& fileChooser, QWidget* parent);

    /// Adds the plot files that can be read; each one refused is reported. Returns how many
    /// were added.
    int addFiles(const std::vector<std::filesystem::path>& paths);
    void removeFile(int index);
    /// Compares the series of that legend name, when every file has it.
    void chooseSeries(const QString& name);
    /// Shows the table at the ages of the text ("60, 65-70"); all ages when it is empty.
    void chooseAges(const QString& text);

    /// What the chart shows now.
    const ComparisonChart& chart() const { return m_chart; }
    QComboBox* seriesChooser() const { return m_series; }
    QTableWidget* table() const { return m_table; }
    QListWidget* fileList() const { return m_files; }
    QWidget* chartPane() const { return m_pane; }

    /// Asks for the files and adds them.
    void chooseFiles();
    /// Asks for a CSV file and writes the table into it; false when cancelled or failed.
    bool exportTable();
    /// Asks for a PNG or PDF file and writes the chart into it; false when cancelled or failed.
    bool savePicture();

private:
    QWidget* buildControls();
    void refresh();
    void fillTable();
    std::vector<const PlottedRun*> runs() const;
    std::vector<std::string> columnNames() const;

    Prompter& m_prompter;
    FileChooser& m_fileChooser;
    std::vector<std::filesystem::path> m_paths;
    std::vector<std::unique_ptr<PlottedRun>> m_runs;
    QString m_seriesName = "Net Worth";
    std::vector<int> m_ages;
    ComparisonChart m_chart;
    QWidget* m_pane;
    QListWidget* m_files = nullptr;
    QComboBox* m_series = nullptr;
    QLineEdit* m_ageText = nullptr;
    QTableWidget* m_table = nullptr;
};

} // namespace azodiva
