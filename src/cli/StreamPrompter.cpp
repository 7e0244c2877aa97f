/*
 * Writes each message as one line and answers at once: Ok for Ok-only messages, otherwise No.
 */
#include "cli/StreamPrompter.h"

#include <ostream>

namespace azodiva {

Answer StreamPrompter::ask(const Message& message) {
    m_out << message.caption << ": " << message.text << '\n';
    return message.buttons == MessageButtons::Ok ? Answer::Ok : Answer::No;
}

} // namespace azodiva
