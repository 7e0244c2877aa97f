#pragma once

#include <string>
#include <utility>

namespace azodiva {

enum class MessageIcon { Error, Warning, Question, Information };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

struct Message {
    std::string text;
    std::string caption;
    MessageIcon icon = MessageIcon::Error;
    MessageButtons buttons = MessageButtons::Ok;
};

/// Every message the program shows to the user goes through a Prompter. Abstract so that the
/// window shows message boxes, the command-line tool writes to standard error and tests script
/// the answers.
class Prompter {
public:
    virtual ~Prompter() = default;
    /// Shows the message and returns the user's answer (Ok for a plain message).
    virtual Answer ask(const Message& message) = 0;

    void error(std::string text, std::string caption) {
        ask({std::move(text), std::move(caption), MessageIcon::Error, MessageButtons::Ok});
    }
    void warning(std::string text, std::string caption) {
        ask({std::move(text), std::move(caption), MessageIcon::Warning, MessageButtons::Ok});
    }
};

} // namespace azodiva
