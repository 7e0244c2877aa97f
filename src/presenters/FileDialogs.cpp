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

} // namespace azodiva
