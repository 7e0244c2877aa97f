#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace azodiva {

/// One entry of a dialog's file-type list: "Result Files (*.SCH)" with the pattern "*.SCH".
struct FileFilter {
    std::string description;
    std::string pattern;
};

struct FileDialogRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    std::string title;
    std::vector<FileFilter> filters;
    /// Added to a typed name that has no extension ("sch").
    std::string defaultExtension;
    /// Save dialogs: ask before an existing file is chosen.
    bool confirmOverwrite = false;
    /// The folder the dialog starts in; empty for the one it was last left in.
    std::filesystem::path startFolder;
};

/// The open and save dialogs. Abstract so that the window shows the desktop's dialog, while the
/// command-line tool and tests hand over paths they already know.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    /// The path the user chose, or nothing when the dialog was cancelled.
    virtual std::optional<std::filesystem::path> choose(const FileDialogRequest& request) = 0;
};

} // namespace azodiva
