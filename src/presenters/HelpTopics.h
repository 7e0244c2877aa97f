#pragma once

#include <string_view>

namespace azodiva {

/// Context numbers of the help topics that commands and folders open.
enum HelpContext : int {
    HelpContents = 0,
    HelpOnHelp = 1,
    HelpAccountsFolder = 513,
    HelpScenarioFolder = 514,
    HelpResultsFolder = 515,
};

/// The help context a Quick Tips command opens, or -1 for any other command.
int quickTipContext(int command);

/// The page of the built-in help that shows a context: "contents.html" for the contents, and
/// "missing.html" for a topic that has no page.
std::string_view helpPage(int context);

} // namespace azodiva
