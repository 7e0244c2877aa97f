#pragma once

#include "platform/FixedClock.h"
#include "platform/RecordingLauncher.h"
#include "platform/ScriptedFileChooser.h"
#include "platform/ScriptedPrompter.h"
#include "presenters/PlannerServices.h"

namespace azodiva::test {

/// The desktop a planner session asks of, scripted: message answers, file dialogs, recorded
/// launches, a clock that shows one moment and no printer.
struct ScriptedServices {
    explicit ScriptedServices(LocalDateTime moment = {}) : clock(moment) {}

    PlannerServices services() { return {prompter, chooser, launcher, clock, printer}; }

    ScriptedPrompter prompter;
    ScriptedFileChooser chooser;
    RecordingLauncher launcher;
    FixedClock clock;
    NoPrinter printer;
};

} // namespace azodiva::test
