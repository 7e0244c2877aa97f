#pragma once

#include "platform/FileChooser.h"

#include <vector>

namespace azodiva {

/// The file-type lists of the program's file dialogs, in the order the dialogs offer them.
enum class FileList { Scenario, Accounts, Plot, TabImport, CsvImport, TabExport, CsvExport };

std::vector<FileFilter> fileFilters(FileList list);

} // namespace azodiva
