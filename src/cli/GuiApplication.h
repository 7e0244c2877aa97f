#pragma once

#include <QGuiApplication>
#include <memory>

namespace azodiva {

/// The GUI application that painting needs, made off screen when the process has none yet
/// (null when one exists). The toolkit's notes about the desktop session it runs without stay
/// off standard error, which carries the command's messages.
std::unique_ptr<QGuiApplication> makeGuiApplication();

} // namespace azodiva
