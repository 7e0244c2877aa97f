/*
 * Exports the run's results as a tab- or comma-delimited file. The save dialog picks the path, and
 * openExportFile asks the overwrite question and opens a file beside the target. exportResults
 * writes the heading into a buffer and reruns the simulation with that buffer as its export
 * stream. The buffer reaches the file only when the run completes.
 */
#include "reports/ResultsExport.h"

#include "model/AccountSort.h"
#include "model/FixedText.h"
#include "platform/FileFilters.h"
#include "platform/OverwriteQuestion.h"

#include <sstream>
#include <system_error>

namespace azodiva {

namespace {

char separatorOf(ExportMode mode) {
    return mode == ExportMode::Tab ? '\t' : ',';
}

std::string exportField(std::string_view text, ExportMode mode) {
    // Quoting is needed when the field holds the separator, or a double quote in the comma form.
    // Inside quotes, each double quote is doubled, so a,"b becomes "a,""b".
    const bool needsQuotes =
        text.find(separatorOf(mode)) != std::string_view::npos ||
        (mode == ExportMode::Comma && text.find('"') != std::string_view::npos);
    if (!needsQuotes)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

FileDialogRequest exportDialog(ExportMode mode) {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    if (mode == ExportMode::Tab) {
        request.title = "Export Results To a Tab-delimited File (*.QVE)";
        request.filters = fileFilters(FileList::TabExport);
        request.defaultExtension = "qve";
    } else {
        request.title = "Export Results To a Comma-delimited File (*.CSV)";
        request.filters = fileFilters(FileList::CsvExport);
        request.defaultExtension = "csv";
    }
    // openExportFile asks before an existing file is replaced.
    request.confirmOverwrite = false;
    return request;
}

} // namespace

std::unique_ptr<TextFile> openExportFile(const std::filesystem::path& path, Prompter& prompter) {
    if (!mayOverwrite(path, {"exits", MessageIcon::Error}, prompter))
        return nullptr;
    auto file = std::make_unique<TextFile>();
    if (!file->open(path, TextFile::Replace::Beside)) {
        prompter.error("Cannot open export file (" + fileFailure(path, file->error()) + ")",
                       "FILE ERROR");
        return nullptr;
    }
    return file;
}

std::string exportHeading(const Scenario& scenario, ExportMode mode) {
    const char separator = separatorOf(mode);
    std::string heading = std::string("Age") + separator;
    // Names come from the Scenario's table in its current order, which exportResults has just set
    // to access order.
    for (int i = 0; i < scenario.accountCount(); ++i)
        heading += exportField(fieldText(scenario.accountTable.accounts[i].name), mode) + separator;
    heading += std::string("Equity") + separator + "Total";
    if (mode == ExportMode::Comma)
        heading += separator;
    return heading + "\n";
}

bool exportResults(ExportMode mode, Scenario& scenario, SimulationRun& run, FileChooser& chooser,
                   Prompter& prompter) {
    const std::optional<std::filesystem::path> path = chooser.choose(exportDialog(mode));
    if (!path)
        return false;
    const std::unique_ptr<TextFile> file = openExportFile(*path, prompter);
    if (!file)
        return false;
    // The run lists the accounts in access order; the heading names them in that order too.
    sortAccounts(scenario, AccountSortKey::AccessOrder);
    std::ostringstream lines;
    lines << exportHeading(scenario, mode);

    RunOutputs& outputs = run.outputs();
    // The outputs are copied so that the export stream and separator hold for this run only; they
    // are restored whether or not the run completed.
    const RunOutputs before = outputs;
    outputs.exportStream = &lines;
    outputs.exportSeparator = separatorOf(mode);
    // The run appends its year lines to the buffer after the heading.
    const bool completed = run.runSimulation(RunMode::Screen) == RunOutcome::Completed;
    outputs = before;
    // When the run is incomplete, the buffer is dropped and nothing is written to the file.
    if (!completed)
        return false;
    file->write(lines.view());
    // The close decides the result, so a failure there makes the export return false.
    return closeReporting(*file, prompter);
}

} // namespace azodiva
