/*
 * Holds the two command sets used by CommandHandler::dispatch and CommandEnabling: commands
 * blocked while a dialog is open, and commands the program can carry out. Each test checks the
 * numeric ranges first and then searches a fixed array linearly. Quick tips count as available but
 * not guarded, while recent-file and budget commands count as both.
 */
#include "presenters/CommandTable.h"

#include "presenters/CommandId.h"

#include <algorithm>
#include <array>

namespace azodiva {

namespace {

// Guarded commands; dispatch checks this set only after availability, so a guarded command missing
// from kAvailable still does nothing.
constexpr std::array kGuarded{
    CmdSave,
    CmdSaveAs,
    CmdInitialValues,
    CmdSaveAccounts,
    CmdReadAccounts,
    CmdAddEvent,
    CmdSaveGraphs,
    CmdWithdrawal,
    CmdGroupNames,
    CmdDeposit,
    CmdLoan,
    CmdMortgage,
    CmdTransfer,
    CmdFundamentals,
    CmdInflationCalculator,
    CmdCompareScenarios,
    CmdTradeOff,
    CmdTaxesInflationInvestment,
    CmdAddAccount,
    CmdPrintResults,
    CmdPrintGraphButton,
    CmdPrintGraph,
    CmdPrintGraphAccelerator,
    CmdReportOptions,
    CmdUpdateFromTabFile,
    CmdUpdateFromCsvFile,
    CmdCreditCardDebt,
    CmdCreditCardPayoff,
    CmdGraphWindow,
    CmdLastBudget,
    CmdMortgageCalculator,
    CmdRefinanceAnalysis,
    CmdAcceleratedPayment,
    CmdEffectiveRate,
    CmdAssetAllocation,
    CmdRmdOptions,
};

// Available commands outside the recent-file, quick-tip and budget ranges; a command absent from
// this list and from those ranges is grayed and ignored.
constexpr std::array kAvailable{
    CmdNew,
    CmdAddAccount,
    CmdGroupNames,
    CmdAssetAllocation,
    CmdRmdOptions,
    CmdPreferences,
    CmdOpen,
    CmdSave,
    CmdSaveAs,
    CmdSaveGraphs,
    CmdExportAccounts,
    CmdExportTabFile,
    CmdExportCsvFile,
    CmdExit,
    CmdAbout,
    CmdInitialValues,
    CmdSaveAccounts,
    CmdReadAccounts,
    CmdReindexAccounts,
    CmdAddEvent,
    CmdWithdrawal,
    CmdDeposit,
    CmdLoan,
    CmdMortgage,
    CmdTransfer,
    CmdFundamentals,
    CmdCreditCardDebt,
    CmdCreditCardPayoff,
    CmdInflationCalculator,
    CmdTradeOff,
    CmdTaxesInflationInvestment,
    CmdMortgageCalculator,
    CmdRefinanceAnalysis,
    CmdAcceleratedPayment,
    CmdEffectiveRate,
    CmdHelpContents,
    CmdHelpOnHelp,
    CmdCompareScenarios,
    CmdNewByHand,
    CmdNewFromTabFile,
    CmdNewFromCsvFile,
    CmdImportAccounts,
    CmdUpdateFromTabFile,
    CmdUpdateFromCsvFile,
    CmdLastBudget,
    CmdGraphWindow,
    CmdDownloadManual,
    CmdDesktopCalculator,
    CmdMailContact,
    CmdToggleDarkerSummary,
    CmdToggleSummaryInResults,
    CmdReportFont,
    CmdPrintResults,
    CmdPrintGraphButton,
    CmdPrintGraph,
    CmdReportOptions,
    CmdPageSetup,
    CmdNetWorthReport,
    CmdIncomingReport,
    CmdOutgoingReport,
    CmdAccountReport,
    CmdGroupReport,
    CmdPrintGraphAccelerator,
    CmdIncomingEventsReport,
    CmdOutgoingEventsReport,
    CmdAccountsFlowReport,
};

// The first five recent-file commands form a range, and the sixth is matched separately.
bool isRecentFileCommand(int command) {
    return (command >= CmdRecent1 && command <= CmdRecent5) || command == CmdRecent6;
}

bool isBudgetCommand(int command) {
    return command >= CmdBudget1 && command <= CmdBudget5;
}

// The range is inclusive, so both CmdQuickTipFirst and CmdQuickTipLast count.
bool isQuickTip(int command) {
    return command >= CmdQuickTipFirst && command <= CmdQuickTipLast;
}

} // namespace

bool isGuardedCommand(int command) {
    return isRecentFileCommand(command) || isBudgetCommand(command) ||
           std::find(kGuarded.begin(), kGuarded.end(), command) != kGuarded.end();
}

bool isAvailableCommand(int command) {
    // Recent-file, quick-tip and budget commands are available by range alone, without entries in
    // kAvailable.
    return isRecentFileCommand(command) || isQuickTip(command) || isBudgetCommand(command) ||
           std::find(kAvailable.begin(), kAvailable.end(), command) != kAvailable.end();
}

} // namespace azodiva
