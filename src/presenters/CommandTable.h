#pragma once

namespace azodiva {

/// True for a command that does nothing while a modeless dialog, a file dialog or a print job
/// is open (the window's `anyDialogOpen` guard).
bool isGuardedCommand(int command);

/// True for a command whose target this program has: its dialog, flow or program exists.
/// Every other command is grayed wherever it appears and does nothing when it arrives.
bool isAvailableCommand(int command);

} // namespace azodiva
