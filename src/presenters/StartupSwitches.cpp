/*
 * Reads the command line for the working directory, three display words and the plan to open. It
 * also answers requests for the version and help. A helper lightens a banding colour by equal
 * steps on each channel.
 */
#include "presenters/StartupSwitches.h"

#include "Version.h"

#include <algorithm>

namespace azodiva {

namespace {

bool contains(const std::string& text, const char* word) {
    return text.find(word) != std::string::npos;
}

} // namespace

StartupSwitches parseStartupSwitches(const std::vector<std::string>& arguments) {
    StartupSwitches switches;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--workdir") {
            // A trailing "--workdir" with no value is ignored, and a value that is given is never
            // taken as the plan file.
            if (i + 1 < arguments.size())
                switches.workDir = arguments[++i];
            continue;
        }
        bool isSwitch = false;
        // The words match anywhere inside an argument, so an argument holding one is taken as a
        // switch and never as the plan file.
        if (contains(argument, "LIGHTER"))
            isSwitch = switches.lighterBanding = true;
        if (contains(argument, "DARKER"))
            isSwitch = switches.darkerSummaryText = true;
        if (contains(argument, "SUMMARY"))
            isSwitch = switches.summaryInResults = true;
        // Only the first other argument not starting with "-" is taken as the plan; later ones are
        // ignored.
        if (!isSwitch && !argument.starts_with("-") && switches.scenarioFile.empty())
            switches.scenarioFile = argument;
    }
    return switches;
}

std::string informationRequested(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        // Whichever of these requests comes first wins. An empty string means neither was asked
        // for.
        if (argument == "--version")
            return std::string("azodiva ") + kVersion + "\n";
        if (argument == "--help" || argument == "-h")
            return "Usage: azodiva [--workdir DIR] [LIGHTER] [DARKER] [SUMMARY] [SCENARIO.ret]\n"
                   "The personal financial and retirement planner's window. SCENARIO.ret is "
                   "opened at start;\nwithout it, the last plan is. See azodiva(1).\n";
    }
    return {};
}

BandingRgb lighterBanding(BandingRgb colour) {
    // The raise is a third of the headroom of the brightest channel, less one. For example, (200,
    // 220, 240) has a headroom of 16, so the raise is 5 and the result is (205, 225, 245). A
    // channel of 255 gives a raise of 0, so no channel goes past 255.
    const int headroom = std::min({256 - colour.red, 256 - colour.green, 256 - colour.blue});
    const int raise = (headroom - 1) / 3;
    return {colour.red + raise, colour.green + raise, colour.blue + raise};
}

} // namespace azodiva
