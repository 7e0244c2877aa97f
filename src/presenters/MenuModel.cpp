/*
 * Builds the main window's menu bar once as a tree of items, separators and submenus, and looks up
 * an item's text by command. Each item text holds an "&" before its mnemonic letter and, after a
 * tab, the accelerator shown at the right; menuItemText returns that text unchanged. buildMenuBar
 * runs only on the first call to menuBar, and later calls share the same vector, so pointers that
 * findItem returns into it stay valid for the program's life.
 */
#include "presenters/MenuModel.h"

#include "presenters/CommandId.h"

#include <utility>

namespace azodiva {

namespace {

// An item carries its command and text and no children.
MenuEntry item(int command, std::string text) {
    return {MenuEntry::Kind::Item, command, std::move(text), {}};
}

// Separators have command 0 and no text; findItem passes over them because it matches only items.
MenuEntry separator() {
    return {MenuEntry::Kind::Separator, 0, {}, {}};
}

// A submenu has no command of its own; findItem searches its children instead.
MenuEntry submenu(std::string text, std::vector<MenuEntry> entries) {
    return {MenuEntry::Kind::Submenu, 0, std::move(text), std::move(entries)};
}

// Top-level menus carry no "&": a mnemonic there would take an Alt+letter accelerator.
std::vector<MenuEntry> buildMenuBar() {
    // Seven top-level menus, left to right. A few commands appear twice, such as CmdSaveGraphs
    // under File and Graphs and CmdPageSetup under Reports and Graphs, each time with the same
    // text. The Budgets and Quick Tips entries use bare command numbers rather than named
    // constants.
    return {
        submenu("File",
                {item(CmdNew, "&New\tAlt+n"), item(CmdOpen, "&Open...\tAlt+o"), separator(),
                 item(CmdSave, "&Save\tAlt+s"), item(CmdSaveAs, "S&ave as..\tAlt+a"), separator(),
                 item(CmdImportAccounts, "&Import Account Data\tAlt+i"),
                 item(CmdExportAccounts, "&Export Account Results\tAlt+e"), separator(),
                 item(CmdSaveAccounts, "Save A&ccounts\tAlt+c"),
                 item(CmdReadAccounts, "&Read Accounts\tAlt+r"),
                 item(CmdReindexAccounts, "Re-Index Accounts"), separator(),
                 item(CmdSaveGraphs, "Save &Graphs\tAlt+g"), separator(),
                 item(CmdExit, "E&xit\tAlt+x"), separator(), item(CmdAbout, "A&bout..\tAlt+b")}),
        submenu(
            "Edit",
            {item(CmdInitialValues, "Initial &Values\tAlt+v"),
             item(CmdGroupNames, "Gro&up Names\tAlt+u"), item(CmdAddAccount, "Add Account\tAlt+k"),
             submenu("Add Event To Scenario",
                     {item(CmdWithdrawal, "&Withdrawal\tAlt+w"),
                      item(CmdDeposit, "&Deposit\tAlt+d"), item(CmdLoan, "&Loan\tAlt+l"),
                      item(CmdCreditCardDebt, "Credit Card Debt\tAlt+z"),
                      item(CmdMortgage, "&Mortgage\tAlt+m"), item(CmdTransfer, "&Transfer\tAlt+t"),
                      item(CmdFundamentals, "&Fundamentals\tAlt+f")}),
             item(CmdAssetAllocation, "Asset Allocation Wit&hdrawal Options\tAlt+h"),
             item(CmdRmdOptions, "Re&quired Minimum Distribution\tAlt+q"),
             submenu("Budgets",
                     {item(461, "Budget 1"), item(462, "Budget 2"), item(463, "Budget 3"),
                      item(464, "Budget 4"), item(465, "Budget 5")})}),
        submenu("Tools/Aids",
                {item(CmdMortgageCalculator, "M&ortgage Calculator\tCtrl+o"),
                 item(CmdRefinanceAnalysis, "&Reridazav Analysis\tCtrl+r"),
                 item(CmdAcceleratedPayment, "&Accelerated Mortgage Payment Analysis\tCtrl+a"),
                 item(CmdInflationCalculator, "I&nflation Calculator\tCtrl+n"),
                 item(CmdTaxesInflationInvestment, "Ta&xes/Inflation/Investment Analysis\tCtrl+x"),
                 item(CmdTradeOff, "&Trade-off Analysis\tCtrl+t"),
                 item(CmdCompareScenarios, "&Compare Scenarios\tCtrl+c"),
                 item(CmdEffectiveRate, "Calculate &Effective Yearly Interest Rate\tCtrl+e"),
                 item(CmdCreditCardPayoff, "Calculate Credit Card Debt Payoff\tCtrl+d"),
                 separator(), item(CmdDesktopCalculator, "&Window's Calculator\tCtrl+w")}),
        submenu("Reports", {item(CmdPrintResults, "Print Results Report\tCtrl+F1"), separator(),
                            item(CmdNetWorthReport, "Net Worth Report\tCtrl+F2"),
                            item(CmdIncomingReport, "Incoming Report\tCtrl+F3"),
                            item(CmdOutgoingReport, "Outgoing Report\tCtrl+F4"),
                            item(CmdAccountReport, "Account Report\tCtrl+F5"),
                            item(CmdGroupReport, "Group Report\tCtrl+F6"),
                            item(CmdIncomingEventsReport, "Incoming Events Report\tCtrl+F7"),
                            item(CmdOutgoingEventsReport, "Outgoing Events Report\tCtrl+F8"),
                            item(CmdAccountsFlowReport, "Accounts/Input/Output Report\tCtrl+F9"),
                            separator(), item(CmdPageSetup, "Page Setup\tCtrl+y"), separator(),
                            item(CmdReportOptions, "Report Option&s\tCtrl+s")}),
        submenu("Graphs", {item(CmdGraphWindow, "Create Graph Window\tF2"), separator(),
                           item(CmdSaveGraphs, "Save &Graphs\tAlt+g"), separator(),
                           item(CmdPrintGraph, "Print Current &Graph\tCtrl+g"), separator(),
                           item(CmdPageSetup, "Page Setup\tCtrl+y")}),
        submenu("Quick Tips",
                {item(776, "Importing Account Data From A Tab-Delimited File\tSHIFT F1"),
                 item(777, "Exporting Account Data To A Tab-Delimited File\tSHIFT F2"),
                 item(781, "Summary Folder\tSHIFT F3"), item(779, "Accounts Folder\tSHIFT F4"),
                 item(780, "Results Folder\tSHIFT F5"), item(778, "Graph Functionality\tSHIFT F6"),
                 item(782, "Asset Allocation Withdrawals\tSHIFT F7"),
                 item(783, "Required Minimum Distribution\tSHIFT F8"),
                 item(784, "Printing Reports\tSHIFT F9"),
                 item(785, "Revenue Code Section 529 (College Investment Plan)\tSHIFT F10"),
                 item(786, "Lighter Banding"), item(787, "Adding Summary Information to Results")}),
        submenu("Help", {item(CmdHelpContents, "Table Of Contents\tF1"),
                         item(CmdDownloadManual, "Download PDF version of the manual\tF10"),
                         item(CmdMailContact, "Contact Brightwater Software by Email\tF3"),
                         item(CmdHelpOnHelp, "Help On Help\tF4")}),
    };
}

// Depth-first in menu order, so a command listed twice resolves to its first occurrence, such as
// CmdSaveGraphs under File rather than Graphs.
const MenuEntry* findItem(const std::vector<MenuEntry>& entries, int command) {
    for (const MenuEntry& entry : entries) {
        if (entry.kind == MenuEntry::Kind::Item && entry.command == command)
            return &entry;
        if (entry.kind == MenuEntry::Kind::Submenu)
            if (const MenuEntry* found = findItem(entry.entries, command))
                return found;
    }
    return nullptr;
}

} // namespace

// A function-local static is initialised once, on first use, even with concurrent callers, and
// lives until the program exits.
const std::vector<MenuEntry>& menuBar() {
    static const std::vector<MenuEntry> menus = buildMenuBar();
    return menus;
}

// Returns the raw text with its "&" and tab-separated accelerator, or an empty string when no item
// has the command.
std::string menuItemText(int command) {
    const MenuEntry* found = findItem(menuBar(), command);
    return found ? found->text : std::string();
}

} // namespace azodiva
