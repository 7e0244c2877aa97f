/*
 * Maps Quick Tips commands to help context numbers, and context numbers to pages of the built-in
 * help.
 */
#include "presenters/HelpTopics.h"

#include "presenters/CommandId.h"

#include <array>
#include <utility>

namespace azodiva {

namespace {

constexpr std::array<int, 12> kQuickTips{1542, 1543, 1544, 1553, 1554, 1557,
                                         1576, 1574, 1575, 1577, 1584, 1587};

constexpr std::array<std::pair<int, std::string_view>, 17> kPages{{
    {HelpContents, "contents.html"},
    {HelpOnHelp, "helponhelp.html"},
    {HelpAccountsFolder, "accounts.html"},
    {HelpScenarioFolder, "scenario.html"},
    {HelpResultsFolder, "results.html"},
    {1542, "import.html"},
    {1543, "export.html"},
    {1544, "graphs.html"},
    {1553, "accounts.html"},
    {1554, "results.html"},
    {1557, "summary.html"},
    {1574, "rmd.html"},
    {1575, "printing.html"},
    {1576, "assetallocation.html"},
    {1577, "college529.html"},
    {1584, "banding.html"},
    {1587, "summaryinfo.html"},
}};

} // namespace

int quickTipContext(int command) {
    if (command < CmdQuickTipFirst || command > CmdQuickTipLast)
        return -1;
    // The command's offset from CmdQuickTipFirst indexes kQuickTips, so the table's order must
    // follow the command order.
    return kQuickTips[static_cast<std::size_t>(command - CmdQuickTipFirst)];
}

std::string_view helpPage(int context) {
    // Several contexts share a page, such as HelpAccountsFolder and 1553 both giving
    // "accounts.html".
    for (const auto& [number, page] : kPages)
        if (number == context)
            return page;
    // Any unlisted context, including the -1 that quickTipContext returns, falls back here.
    return "missing.html";
}

} // namespace azodiva
