#pragma once

#include "platform/FileChooser.h"

namespace azodiva {

/// Hands every request to another chooser and keeps the last answer, so that a flow whose file
/// dialog is asked for deep inside (saving the results) can say where the file went.
class RememberingFileChooser : public FileChooser {
public:
    explicit RememberingFileChooser(FileChooser& chooser) : m_chooser(chooser) {}

    std::optional<std::filesystem::path> choose(const FileDialogRequest& request) override {
        m_lastChoice = m_chooser.choose(request);
        return m_lastChoice;
    }
    /// The last path chosen; nothing when the last dialog was cancelled.
    const std::optional<std::filesystem::path>& lastChoice() const { return m_lastChoice; }

private:
    FileChooser& m_chooser;
    std::optional<std::filesystem::path> m_lastChoice;
};

} // namespace azodiva
