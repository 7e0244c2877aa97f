#pragma once

#include <span>
#include <string_view>

namespace azodiva {

/// One place of the toolbar: a button showing image `image` that issues `command`, or a
/// separator (command 0).
struct ToolbarButton {
    int image = -1;
    int command = 0;

    bool isSeparator() const { return command == 0; }
};

/// The 29 places of the main toolbar, left to right.
std::span<const ToolbarButton> toolbarButtons();

/// The tooltip of a toolbar command; empty for a command without one.
std::string_view tooltipText(int command);

} // namespace azodiva
