/*
 * Builds the request for each file dialog from its kind, title, filter list and default extension.
 * Scenario, account and plot dialogs take their filters from fileFilters, while the picture and
 * CSV dialogs list theirs here. Only those two save dialogs ask before overwriting.
 */
#include "presenters/FileDialogs.h"

#include "platform/FileFilters.h"

#include <utility>

namespace azodiva {

namespace {

using Kind = FileDialogRequest::Kind;

// Every request starts with overwrite confirmation off and the last member empty; callers that
// want confirmation set it afterwards.
FileDialogRequest request(Kind kind, std::string title, std::vector<FileFilter> filters,
                          std::string extension) {
    return {kind, std::move(title), std::move(filters), std::move(extension), false, {}};
}

} // namespace

FileDialogRequest openScenarioDialog() {
    return request(Kind::Open, "Open a Scenario", fileFilters(FileList::Scenario), "ret");
}

FileDialogRequest saveScenarioAsDialog() {
    return request(Kind::Save, "Save Scenario With a New Name", fileFilters(FileList::Scenario),
                   "ret");
}

FileDialogRequest writeAccountsDialog() {
    return request(Kind::Save, "Write Accounts", fileFilters(FileList::Accounts), "acc");
}

FileDialogRequest readAccountsDialog() {
    return request(Kind::Open, "Read Accounts", fileFilters(FileList::Accounts), "acc");
}

// The title comes from two flags, e.g. Tab with update gives "Update Accounts From a Tab File" and
// extension "qvi"; otherwise the extension is "csv".
FileDialogRequest importAccountsDialog(ImportFormat format, bool update) {
    const bool tab = format == ImportFormat::Tab;
    std::string title = update ? (tab ? "Update Accounts From a Tab File"
                                      : "Update Accounts From a Comma-delimited(*.CSV) File")
                               : (tab ? "Read Accounts From a Tab File"
                                      : "Read Accounts From a CSV (comma-delimited) File");
    return request(Kind::Open, std::move(title),
                   fileFilters(tab ? FileList::TabImport : FileList::CsvImport),
                   tab ? "qvi" : "csv");
}

FileDialogRequest openPlotFileDialog(std::string title) {
    return request(Kind::Open, std::move(title), fileFilters(FileList::Plot), "qvp");
}

// PNG comes first and is the default extension; PDF is the other choice.
FileDialogRequest savePictureDialog(std::string title) {
    FileDialogRequest picture =
        request(Kind::Save, std::move(title),
                {{"PNG Pictures (*.png)", "*.png"}, {"PDF Documents (*.pdf)", "*.pdf"}}, "png");
    picture.confirmOverwrite = true;
    return picture;
}

FileDialogRequest saveCsvDialog(std::string title) {
    FileDialogRequest table =
        request(Kind::Save, std::move(title), {{"Comma-delimited Files (*.CSV)", "*.csv"}}, "csv");
    table.confirmOverwrite = true;
    return table;
}

} // namespace azodiva
