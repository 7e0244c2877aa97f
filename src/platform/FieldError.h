#pragma once

#include "platform/Prompter.h"

#include <string>

namespace azodiva {

/// `field` of a message that concerns no single control.
inline constexpr int kNoField = -1;

/// A rejected input, or a failed step of a dialog: what to show, and the control whose value was
/// refused, so that the dialog can put the focus back on it.
struct FieldError {
    std::string text;
    std::string caption;
    MessageIcon icon = MessageIcon::Error;
    int field = kNoField;
};

/// Shows the error as a message box through the prompter.
inline void showFieldError(Prompter& prompter, const FieldError& error) {
    prompter.ask({error.text, error.caption, error.icon, MessageButtons::Ok});
}

} // namespace azodiva
