#pragma once

#include "platform/FileChooser.h"

#include <deque>
#include <utility>
#include <vector>

namespace azodiva {

/// A FileChooser for tests and the command-line tool: records every request and answers from a
/// script of paths; an empty entry, or a used-up script, is a cancel.
class ScriptedFileChooser : public FileChooser {
public:
    ScriptedFileChooser() = default;
    explicit ScriptedFileChooser(std::filesystem::path answer) { script(std::move(answer)); }

    void script(std::filesystem::path answer) { m_script.push_back(std::move(answer)); }
    const std::vector<FileDialogRequest>& requests() const { return m_requests; }

    std::optional<std::filesystem::path> choose(const FileDialogRequest& request) override {
        m_requests.push_back(request);
        if (m_script.empty())
            return std::nullopt;
        std::filesystem::path answer = std::move(m_script.front());
        m_script.pop_front();
        if (answer.empty())
            return std::nullopt;
        return answer;
    }

private:
    std::deque<std::filesystem::path> m_script;
    std::vector<FileDialogRequest> m_requests;
};

} // namespace azodiva
