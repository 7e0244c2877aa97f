#pragma once

namespace azodiva {

/// Which commands of the main window are enabled. A command this program lacks is always
/// grayed; the scenario commands are grayed while no scenario is open; graph printing is
/// enabled only while a graph folder is shown.
class CommandEnabling {
public:
    void enableScenarioCommands() { m_scenarioOpen = true; }
    void disableScenarioCommands() { m_scenarioOpen = false; }
    void setGraphFolderShown(bool shown) { m_graphFolderShown = shown; }

    bool scenarioOpen() const { return m_scenarioOpen; }
    bool graphFolderShown() const { return m_graphFolderShown; }

    /// The state of the menu item, toolbar button or accelerator that carries `command`.
    bool isEnabled(int command) const;

private:
    bool m_scenarioOpen = false;
    bool m_graphFolderShown = false;
};

/// True for a command that is grayed while no scenario is open.
bool isScenarioCommand(int command);

} // namespace azodiva
