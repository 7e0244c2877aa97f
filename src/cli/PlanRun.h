#pragma once

#include "cli/StreamPrompter.h"
#include "engine/SimulationRun.h"
#include "platform/Clock.h"
#include "platform/ScriptedFileChooser.h"

#include <cstdint>
#include <ostream>
#include <string>

namespace azodiva {

/// The command line's messages: "CAPTION: text" on standard error. Questions are answered Yes
/// when the user forced the operation (and then not shown), No otherwise; the errors shown are
/// counted, so that a failure the operation reports makes the exit status 1.
class CommandPrompter : public Prompter {
public:
    CommandPrompter(std::ostream& err, bool force) : m_stream(err), m_force(force) {}

    Answer ask(const Message& message) override {
        if (m_force && message.buttons != MessageButtons::Ok)
            return Answer::Yes;
        if (message.icon == MessageIcon::Error && message.buttons == MessageButtons::Ok)
            ++m_errors;
        return m_stream.ask(message);
    }
    int errors() const { return m_errors; }

private:
    StreamPrompter m_stream;
    bool m_force;
    int m_errors = 0;
};

/// A run with the command line's surroundings: no dialogs, the machine's clock and its seed.
struct CommandRun {
    CommandRun(Scenario& scenario, Prompter& prompter, const WorkingDirectory& dir,
               const std::string& fileName)
        : random(static_cast<std::uint32_t>(clock.secondsSinceEpoch())),
          run(scenario, random, RunEnvironment{prompter, chooser, clock, dir}) {
        run.outputs().scenarioFileName = fileName;
    }

    ScriptedFileChooser chooser;
    SystemClock clock;
    RandomGenerator random;
    SimulationRun run;
};

} // namespace azodiva
