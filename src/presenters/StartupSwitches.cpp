#include "presenters/StartupSwitches.h"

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
            if (i + 1 < arguments.size())
                switches.workDir = arguments[++i];
            continue;
        }
        bool isSwitch = false;
        if (contains(argument, "LIGHTER"))
            isSwitch = switches.lighterBanding = true;
        if (contains(argument, "DARKER"))
            isSwitch = switches.darkerSummaryText = true;
        if (contains(argument, "SUMMARY"))
            isSwitch = switches.summaryInResults = true;
        if (!isSwitch && !argument.starts_with("-") && switches.scenarioFile.empty())
            switches.scenarioFile = argument;
    }
    return switches;
}

BandingRgb lighterBanding(BandingRgb colour) {
    const int headroom = std::min({256 - colour.red, 256 - colour.green, 256 - colour.blue});
    const int raise = (headroom - 1) / 3;
    return {colour.red + raise, colour.green + raise, colour.blue + raise};
}

} // namespace azodiva
