#pragma once

#include "model/SettingsFile.h"
#include "model/WorkingDirectory.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace azodiva {

/// The recent-files list of the settings file: entry 0 newest, an empty entry ends the list.
using RecentList = std::array<std::string, kRecentFiles>;

/// Puts a path of more than three characters at the head of the list (the oldest entry drops
/// out) and removes every later entry equal to an earlier one, ignoring case.
void pushRecentFile(RecentList& list, std::string_view path);

/// Removes every entry equal to `path`, ignoring case; the later entries move up.
void dropRecentFile(RecentList& list, std::string_view path);

/// True for the working files a plan lives in until it is saved under a name of the user's:
/// the starting files "temp01.ret" ... "temp91.ret" and "tmp01.ret" of the working folder.
/// They never enter the recent list, and Save asks where to put a plan they name.
bool isWorkingScenarioFile(const WorkingDirectory& workDir, std::string_view path);

/// The number of leading non-empty entries.
int recentCount(const RecentList& list);

/// A recent-file item of the File menu.
struct RecentMenuItem {
    int command = 0;
    std::string text;
};

/// The items for the leading entries: "(1) " + entry 0 with command 602, ... "(5) " with 606,
/// "(6) " with 609.
std::vector<RecentMenuItem> recentMenuItems(const RecentList& list);

/// The list entry of a recent-file command, or -1 for any other command.
int recentEntryOfCommand(int command);

} // namespace azodiva
