#pragma once

#include <span>
#include <string>

namespace azodiva {

/// One keyboard accelerator of the main window.
struct Accelerator {
    enum class Modifier { None, Alt, Ctrl, Shift };
    Modifier modifier = Modifier::None;
    /// An upper-case letter, or 0 for a function key.
    char letter = 0;
    /// 1..12 for F1..F12 when `letter` is 0.
    int functionKey = 0;
    int command = 0;

    /// The portable key text, "Alt+N", "Ctrl+F1", "Shift+F11" or "F2", as key-sequence parsers
    /// of the toolkit read it.
    std::string keyText() const;
};

/// The accelerator table of the main window.
std::span<const Accelerator> accelerators();

} // namespace azodiva
