#pragma once

#include "platform/Prompter.h"

#include <iosfwd>

namespace azodiva {

/// The command-line tool's Prompter: writes "CAPTION: text" to a stream (standard error) and
/// answers every question with No.
class StreamPrompter : public Prompter {
public:
    explicit StreamPrompter(std::ostream& out) : m_out(out) {}
    Answer ask(const Message& message) override;

private:
    std::ostream& m_out;
};

} // namespace azodiva
