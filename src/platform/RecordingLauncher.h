#pragma once

#include "platform/Launcher.h"

#include <string>
#include <vector>

namespace azodiva {

/// A Launcher for tests: records every request and answers each with a chosen result.
class RecordingLauncher : public Launcher {
public:
    struct Request {
        std::string program; ///< empty for a link
        std::string argument;
        std::string url;
    };

    explicit RecordingLauncher(LaunchResult answer = LaunchResult::Started) : m_answer(answer) {}

    void answerWith(LaunchResult answer) { m_answer = answer; }
    const std::vector<Request>& requests() const { return m_requests; }

    LaunchResult startProgram(std::string_view program, std::string_view argument) override {
        m_requests.push_back({std::string(program), std::string(argument), {}});
        return m_answer;
    }
    LaunchResult openUrl(std::string_view url) override {
        m_requests.push_back({{}, {}, std::string(url)});
        return m_answer;
    }

private:
    LaunchResult m_answer;
    std::vector<Request> m_requests;
};

} // namespace azodiva
