#pragma once

#include "platform/Prompter.h"

#include <deque>
#include <initializer_list>
#include <vector>

namespace azodiva {

/// A Prompter for tests and batch work: records every message and answers questions from a
/// script, then with the fallback answer once the script is used up.
class ScriptedPrompter : public Prompter {
public:
    explicit ScriptedPrompter(Answer fallback = Answer::No) : m_fallback(fallback) {}

    void script(std::initializer_list<Answer> answers) { m_script.insert(m_script.end(), answers); }
    const std::vector<Message>& messages() const { return m_messages; }
    void clear() { m_messages.clear(); }

    Answer ask(const Message& message) override {
        m_messages.push_back(message);
        if (message.buttons == MessageButtons::Ok)
            return Answer::Ok;
        if (m_script.empty())
            return m_fallback;
        const Answer answer = m_script.front();
        m_script.pop_front();
        return answer;
    }

private:
    Answer m_fallback;
    std::deque<Answer> m_script;
    std::vector<Message> m_messages;
};

} // namespace azodiva
