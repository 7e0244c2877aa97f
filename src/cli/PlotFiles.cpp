/*
 * Tells plot files from plans by their extension and loads a plot file into a run to draw. A load
 * failure reports the loader's message and yields null.
 */
#include "cli/PlotFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <variant>

namespace azodiva {

bool isPlotFilePath(const std::string& path) {
    // The extension is lowercased first, so "PLOTINF01.TMP" gives ".tmp" and matches. A path
    // without an extension gives an empty string and is not a plot file.
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".qvp" || extension == ".tmp";
}

std::unique_ptr<PlottedRun> loadPlottedRun(const std::string& path, Prompter& prompter) {
    PlotFileReading reading = loadPlotFile(path);
    // The load gives either an error or the file's contents, and only the error case returns
    // early.
    if (const auto* error = std::get_if<PlotFileError>(&reading)) {
        prompter.error(error->message, "FILE ERROR");
        return nullptr;
    }
    return std::make_unique<PlottedRun>(std::get<PlotFileContents>(std::move(reading)));
}

} // namespace azodiva
