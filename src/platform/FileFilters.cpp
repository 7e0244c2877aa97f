/*
 * Builds the file-type list of each dialog. The list's own type comes first, followed by whichever
 * of the shared text, '123' and all-files entries that list offers. The scenario list alone offers
 * its own type only.
 */
#include "platform/FileFilters.h"

namespace azodiva {

namespace {

const FileFilter kAllFiles{"All Files (*.*)", "*.*"};
const FileFilter kTextFiles{"Text Files (*.TXT)", "*.txt"};
const FileFilter kPrnFiles{"'123' Files (*.PRN)", "*.prn"};

} // namespace

std::vector<FileFilter> fileFilters(FileList list) {
    switch (list) {
    case FileList::Scenario:
        return {{"Scenario Files (*.RET)", "*.ret"}};
    case FileList::Accounts:
        return {{"Account Files (*.ACC)", "*.acc"}, kAllFiles};
    case FileList::Plot:
        return {{"Plot Files (*.QVP)", "*.qvp"}, kAllFiles};
    case FileList::TabImport:
        return {{"Import Tab Files (*.QVI)", "*.qvi"}, kTextFiles, kAllFiles};
    case FileList::CsvImport:
        return {{"Import CSV Files (*.CSV)", "*.csv"}, kTextFiles, kPrnFiles, kAllFiles};
    case FileList::TabExport:
        return {{"Export Tab Files (*.QVE)", "*.qve"}, kTextFiles, kAllFiles};
    case FileList::CsvExport:
        return {{"Export CSV Files (*.CSV)", "*.csv"}, kTextFiles, kPrnFiles, kAllFiles};
    }
    // Reached only for a value outside the enum's named cases, which then gets the all-files entry
    // alone.
    return {kAllFiles};
}

} // namespace azodiva
