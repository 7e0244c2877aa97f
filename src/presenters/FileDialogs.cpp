#include "presenters/FileDialogs.h"

#include <utility>

namespace azodiva {

namespace {

using Kind = FileDialogRequest::Kind;

const FileFilter kAllFiles{"All Files (*.*)", "*.*"};

FileDialogRequest request(Kind kind, std::string title, std::vector<FileFilter> filters,
                          std::string extension) {
    return {kind, std::move(title), std::move(filters), std::move(extension), false, {}};
}

std::vector<FileFilter> scenarioFilters() {
    return {{"Scenario Files (*.RET)", "*.ret"}};
}

std::vector<FileFilter> accountFilters() {
    return {{"Account Files (*.ACC)", "*.acc"}, kAllFiles};
}

std::vector<FileFilter> importFilters(ImportFormat format) {
    if (format == ImportFormat::Tab)
        return {{"Import Tab Files (*.QVI)", "*.qvi"}, {"Text Files (*.TXT)", "*.txt"}, kAllFiles};
    return {{"Import CSV Files (*.CSV)", "*.csv"},
            {"Text Files (*.TXT)", "*.txt"},
            {"'123' Files (*.PRN)", "*.prn"},
            kAllFiles};
}

} // namespace

FileDialogRequest openScenarioDialog() {
    return request(Kind::Open, "Open a Scenario", scenarioFilters(), "ret");
}

FileDialogRequest saveScenarioAsDialog() {
    return request(Kind::Save, "Save Scenario With a New Name", scenarioFilters(), "ret");
}

FileDialogRequest writeAccountsDialog() {
    return request(Kind::Save, "Write Accounts", accountFilters(), "acc");
}

FileDialogRequest readAccountsDialog() {
    return request(Kind::Open, "Read Accounts", accountFilters(), "acc");
}

FileDialogRequest importAccountsDialog(ImportFormat format, bool update) {
    const bool tab = format == ImportFormat::Tab;
    std::string title = update ? (tab ? "Update Accounts From a Tab File"
                                      : "Update Accounts From a Comma-delimited(*.CSV) File")
                               : (tab ? "Read Accounts From a Tab File"
                                      : "Read Accounts From a CSV (comma-delimited) File");
    return request(Kind::Open, std::move(title), importFilters(format), tab ? "qvi" : "csv");
}

} // namespace azodiva
