/*
 * Checks the static command tables (menu bar, toolbar, accelerator keys, guarded and available
 * command sets) and the CommandEnabling state against each other. collectCommands flattens the
 * menu tree into a multiset, so both duplicates and coverage can be counted. The coverage test
 * joins that set with the toolbar and accelerator commands and requires each one to be available.
 */
#include "presenters/AcceleratorTable.h"
#include "presenters/CommandEnabling.h"
#include "presenters/CommandId.h"
#include "presenters/CommandTable.h"
#include "presenters/MenuModel.h"
#include "presenters/ToolbarModel.h"

#include <gtest/gtest.h>
#include <set>

namespace azodiva {
namespace {

// Recurses into every entry's sub-entries but counts only Item entries. The multiset keeps repeats
// so a command placed in two menus counts twice.
void collectCommands(const std::vector<MenuEntry>& entries, std::multiset<int>& commands) {
    for (const MenuEntry& entry : entries) {
        if (entry.kind == MenuEntry::Kind::Item)
            commands.insert(entry.command);
        collectCommands(entry.entries, commands);
    }
}

// Top-level captions carry no '&' mnemonic, unlike the item texts checked next.
TEST(MenuModelTest, TopLevelMenusInOrderWithoutMnemonics) {
    const std::vector<std::string> expected{"File",   "Edit",       "Tools/Aids", "Reports",
                                            "Graphs", "Quick Tips", "Help"};
    ASSERT_EQ(menuBar().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(menuBar()[i].text, expected[i]);
        EXPECT_EQ(menuBar()[i].text.find('&'), std::string::npos);
    }
}

// Item texts keep their '&' mnemonic and the tab-separated key text as stored.
TEST(MenuModelTest, ItemsKeepTheirStoredTexts) {
    EXPECT_EQ(menuItemText(CmdSaveAs), "S&ave as..\tAlt+a");
    EXPECT_EQ(menuItemText(CmdAbout), "A&bout..\tAlt+b");
    EXPECT_EQ(menuItemText(CmdPrintGraph), "Print Current &Graph\tCtrl+g");
    EXPECT_EQ(menuItemText(785), "Revenue Code Section 529 (College Investment Plan)\tSHIFT F10");
    EXPECT_EQ(menuItemText(465), "Budget 5");
    // Print preview is taken out of the menu at start-up.
    EXPECT_EQ(menuItemText(890), "");
}

TEST(MenuModelTest, FileMenuEndsWithExitSeparatorAbout) {
    const auto& file = menuBar()[0].entries;
    ASSERT_GE(file.size(), 3u);
    EXPECT_EQ(file[file.size() - 3].command, CmdExit);
    EXPECT_EQ(file[file.size() - 2].kind, MenuEntry::Kind::Separator);
    EXPECT_EQ(file.back().command, CmdAbout);
}

// Each menu command appears once, except CmdSaveGraphs and CmdPageSetup, which appear exactly
// twice.
TEST(MenuModelTest, OnlySaveGraphsAndPageSetupAppearTwice) {
    std::multiset<int> commands;
    collectCommands(menuBar(), commands);
    for (int command : commands) {
        const bool shared = command == CmdSaveGraphs || command == CmdPageSetup;
        EXPECT_EQ(commands.count(command), shared ? 2u : 1u) << command;
    }
}

// 29 places hold 5 separators and 24 buttons, each with a non-empty tooltip. The index checks pin
// specific positions.
TEST(ToolbarModelTest, TwentyNinePlacesWithTooltipsForEveryButton) {
    const auto buttons = toolbarButtons();
    ASSERT_EQ(buttons.size(), 29u);
    int separators = 0;
    for (const ToolbarButton& button : buttons) {
        if (button.isSeparator())
            ++separators;
        else
            EXPECT_FALSE(tooltipText(button.command).empty()) << button.command;
    }
    EXPECT_EQ(separators, 5);
    EXPECT_EQ(buttons[13].command, CmdPrintGraphButton);
    EXPECT_EQ(buttons[23].image, 22);
    EXPECT_EQ(buttons[25].command, CmdDesktopCalculator);
    EXPECT_EQ(buttons[28].command, CmdHelpContents);
    EXPECT_EQ(tooltipText(CmdDesktopCalculator), "Open Window's Calculator");
}

// insert().second is false on a repeat, so each duplicate key fails with its own text; 64 distinct
// keys remain.
TEST(AcceleratorTableTest, KeysAreUniqueAndWrittenAsKeySequences) {
    std::set<std::string> keys;
    for (const Accelerator& accelerator : accelerators())
        EXPECT_TRUE(keys.insert(accelerator.keyText()).second) << accelerator.keyText();
    EXPECT_EQ(keys.size(), 64u);
    EXPECT_TRUE(keys.count("Alt+Y"));
    EXPECT_TRUE(keys.count("Ctrl+F9"));
    EXPECT_TRUE(keys.count("Shift+F12"));
    EXPECT_TRUE(keys.count("F10"));
}

TEST(CommandTableTest, GuardsAndAvailability) {
    EXPECT_TRUE(isGuardedCommand(CmdSave));
    EXPECT_TRUE(isGuardedCommand(604));
    EXPECT_TRUE(isGuardedCommand(CmdGraphWindow));
    EXPECT_FALSE(isGuardedCommand(CmdOpen));
    EXPECT_FALSE(isGuardedCommand(CmdDesktopCalculator));
    EXPECT_TRUE(isAvailableCommand(CmdOpen));
    EXPECT_TRUE(isAvailableCommand(609));
    EXPECT_TRUE(isAvailableCommand(780));
    EXPECT_TRUE(isAvailableCommand(CmdWithdrawal));
    EXPECT_FALSE(isAvailableCommand(12345));
}

// Every command reachable from a menu, a toolbar button or a key must be carried out.
TEST(CommandTableTest, EveryCommandOfTheMenusToolbarAndKeysIsCarriedOut) {
    std::multiset<int> commands;
    collectCommands(menuBar(), commands);
    for (const ToolbarButton& button : toolbarButtons())
        if (!button.isSeparator())
            commands.insert(button.command);
    for (const Accelerator& accelerator : accelerators())
        commands.insert(accelerator.command);
    for (int command : commands)
        EXPECT_TRUE(isAvailableCommand(command)) << command;
}

// Without a scenario, only the scenario commands gray out; file, help and calculator commands stay
// enabled.
TEST(CommandEnablingTest, WithoutAScenarioTheScenarioCommandsAreGrayed) {
    CommandEnabling enabling;
    enabling.disableScenarioCommands();
    for (int command :
         std::initializer_list<int>{CmdSave, CmdSaveAs, CmdSaveAccounts, CmdReadAccounts,
                                    CmdGraphWindow, CmdCompareScenarios, 776, 784})
        EXPECT_FALSE(enabling.isEnabled(command)) << command;
    for (int command : std::initializer_list<int>{
             CmdNew, CmdOpen, CmdExit, CmdAbout, CmdReindexAccounts, CmdHelpContents,
             CmdDesktopCalculator, 779, 780, 781, 786, 787, CmdMailContact})
        EXPECT_TRUE(enabling.isEnabled(command)) << command;
    enabling.enableScenarioCommands();
    for (int command : std::initializer_list<int>{CmdSave, CmdSaveAs, CmdGraphWindow, 776})
        EXPECT_TRUE(enabling.isEnabled(command)) << command;
}

TEST(CommandEnablingTest, ScenarioCommandListMatchesTheMenuThatGraysThem) {
    // The reports that are grayed without a scenario: all but the Account Report.
    for (int report : {891, 892, 893, 895, 897, 898, 899})
        EXPECT_TRUE(isScenarioCommand(report)) << report;
    EXPECT_FALSE(isScenarioCommand(CmdAccountReport));
    for (int event : {101, 106, 107, 108, 109, 110, 466})
        EXPECT_TRUE(isScenarioCommand(event)) << event;
}

// Even with scenario commands on and the graph folder shown, a number with no target stays grayed.
TEST(CommandEnablingTest, CommandsWithoutTargetStayGrayed) {
    CommandEnabling enabling;
    enabling.enableScenarioCommands();
    enabling.setGraphFolderShown(true);
    EXPECT_FALSE(enabling.isEnabled(12345));
    for (int command : {CmdNetWorthReport, CmdPrintResults, CmdPrintGraph, CmdPrintGraphButton,
                        CmdPageSetup, CmdReportOptions, CmdMortgageCalculator, CmdEffectiveRate})
        EXPECT_TRUE(enabling.isEnabled(command)) << command;
}

} // namespace
} // namespace azodiva
