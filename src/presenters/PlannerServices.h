#pragma once

#include "platform/Clock.h"
#include "platform/FileChooser.h"
#include "platform/Launcher.h"
#include "platform/PrinterInfo.h"
#include "platform/Prompter.h"

namespace azodiva {

/// What the planner asks of the desktop: the window passes its Qt implementations, tests their
/// scripted doubles.
struct PlannerServices {
    Prompter& prompter;
    FileChooser& fileChooser;
    Launcher& launcher;
    const Clock& clock;
    const PrinterInfo& printer;
};

} // namespace azodiva
