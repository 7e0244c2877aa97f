/*
 * Describes the main toolbar as fixed data: the buttons and separators in order, and a tooltip for
 * each command. The window walks toolbarButtons() left to right to build the bar. It then asks
 * tooltipText() for the text to show over each button's command.
 */
#include "presenters/ToolbarModel.h"

#include "presenters/CommandId.h"

#include <array>
#include <utility>

namespace azodiva {

namespace {

// A default ToolbarButton has command 0, which isSeparator() treats as a separator.
constexpr ToolbarButton kSeparator{};

// Position here is the toolbar order, but the image indices do not follow it: images 22 and 23 sit
// before 20 and 21. Five separators split 24 buttons.
constexpr std::array<ToolbarButton, 29> kButtons{{
    {0, CmdNew},
    {1, CmdOpen},
    {2, CmdSave},
    {3, CmdSaveAs},
    kSeparator,
    {4, CmdImportAccounts},
    {5, CmdExportAccounts},
    {6, CmdSaveAccounts},
    {7, CmdReadAccounts},
    kSeparator,
    {8, CmdPrintResults},
    kSeparator,
    {9, CmdSaveGraphs},
    {10, CmdPrintGraphButton},
    {11, CmdGraphWindow},
    kSeparator,
    {13, CmdMortgageCalculator},
    {14, CmdRefinanceAnalysis},
    {15, CmdAcceleratedPayment},
    {16, CmdInflationCalculator},
    {17, CmdTaxesInflationInvestment},
    {18, CmdTradeOff},
    {19, CmdCompareScenarios},
    {22, CmdEffectiveRate},
    {23, CmdCreditCardPayoff},
    {20, CmdDesktopCalculator},
    {21, CmdAbout},
    kSeparator,
    {12, CmdHelpContents},
}};

// Every command that has a button has an entry here, listed in no particular order.
constexpr std::array<std::pair<int, std::string_view>, 24> kTooltips{{
    {CmdNew, "Create a New Scenario"},
    {CmdOpen, "Open a Scenario"},
    {CmdSave, "Save the Scenario"},
    {CmdSaveAs, "Save Scenario Under a Different Name"},
    {CmdAbout, "About the Dizuvovid Azodiva"},
    {CmdSaveAccounts, "Write Accounts To a File"},
    {CmdReadAccounts, "Read Accounts From a File"},
    {CmdSaveGraphs, "Save Graphs To a File"},
    {CmdExportAccounts, "Export Accounts"},
    {CmdImportAccounts, "Import Accounts"},
    {CmdHelpContents, "Help"},
    {CmdInflationCalculator, "Inflation Calculator"},
    {CmdCompareScenarios, "Compare Scenarios"},
    {CmdTradeOff, "Trade-off Analysis"},
    {CmdTaxesInflationInvestment, "Tax/Inflation/Investment Analysis"},
    {CmdPrintResults, "Print the Results"},
    {CmdPrintGraphButton, "Print Current Graph"},
    {CmdCreditCardPayoff, "Calculate Credit Card Debt Payoff"},
    {CmdGraphWindow, "Open A Graph Window"},
    {CmdMortgageCalculator, "Mortgage Calculator"},
    {CmdRefinanceAnalysis, "Reridazav Mortgage Calculator"},
    {CmdAcceleratedPayment, "Accelerated Mortgage Calculator"},
    {CmdDesktopCalculator, "Open Window's Calculator"},
    {CmdEffectiveRate, "Effective Interest Rate Calculator"},
}};

} // namespace

std::span<const ToolbarButton> toolbarButtons() {
    return kButtons;
}

std::string_view tooltipText(int command) {
    // A linear search over the 24 entries; the first matching command wins, and an unlisted
    // command gets an empty view.
    for (const auto& [id, text] : kTooltips)
        if (id == command)
            return text;
    return {};
}

} // namespace azodiva
