/*
 * Decides whether a command is enabled from two flags the window sets: whether a scenario is open
 * and whether the graph folder is shown. Unavailable commands are always off, the three
 * print-graph commands need both flags, and commands in kScenarioCommands need an open scenario.
 */
#include "presenters/CommandEnabling.h"

#include "presenters/CommandId.h"
#include "presenters/CommandTable.h"

#include <algorithm>
#include <array>

namespace azodiva {

namespace {

constexpr std::array kScenarioCommands{
    3,   4,   7,   8,   9,   11,  12,  13,  101, 102, 106, 107, 108, 109,
    110, 177, 178, 179, 401, 403, 404, 466, 501, 776, 777, 778, 782, 783,
    784, 881, 882, 888, 889, 891, 892, 893, 895, 897, 898, 899,
};

} // namespace

bool isScenarioCommand(int command) {
    return std::find(kScenarioCommands.begin(), kScenarioCommands.end(), command) !=
           kScenarioCommands.end();
}

bool CommandEnabling::isEnabled(int command) const {
    if (!isAvailableCommand(command))
        return false;
    if (command == CmdPrintGraphButton || command == CmdPrintGraph ||
        command == CmdPrintGraphAccelerator)
        return m_graphFolderShown && m_scenarioOpen;
    return m_scenarioOpen || !isScenarioCommand(command);
}

} // namespace azodiva
