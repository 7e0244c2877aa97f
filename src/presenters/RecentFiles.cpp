/*
 * Maintains the fixed-size recent-files list, newest first, where the first empty entry ends the
 * list, and turns it into File menu items and back. Pushing and dropping both compare paths
 * without regard to case and close gaps by shifting later entries up, so the non-empty entries
 * stay together at the front. Menu commands map entries 0 to 4 onto consecutive commands from
 * CmdRecent1 and entry 5 onto CmdRecent6, and recentEntryOfCommand reverses that mapping.
 */
#include "presenters/RecentFiles.h"

#include "presenters/CommandId.h"
#include "presenters/DocumentController.h"

#include <algorithm>
#include <cctype>

namespace azodiva {

namespace {

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Shifts every entry after index up by one and empties the last slot; index must lie inside the
// list.
void removeEntry(RecentList& list, int index) {
    std::move(list.begin() + index + 1, list.end(), list.begin() + index);
    list.back().clear();
}

int commandOfEntry(int entry) {
    return entry < 5 ? CmdRecent1 + entry : CmdRecent6;
}

} // namespace

void pushRecentFile(RecentList& list, std::string_view path) {
    // A path of three characters or fewer is not added, but the list is still cleared of
    // duplicates. Pushing "b.ret" onto "a.ret", "B.RET" leaves "b.ret", "a.ret".
    if (path.size() > 3) {
        std::move_backward(list.begin(), list.end() - 1, list.end());
        list.front() = std::string(path);
    }
    for (int i = 0; i < kRecentFiles; ++i) {
        if (list[i].empty())
            continue;
        // The entry that moves up into j is compared again, so no duplicate is left behind.
        for (int j = i + 1; j < kRecentFiles;) {
            if (!list[j].empty() && equalIgnoringCase(list[i], list[j]))
                removeEntry(list, j);
            else
                ++j;
        }
    }
}

void dropRecentFile(RecentList& list, std::string_view path) {
    for (int i = 0; i < kRecentFiles;) {
        if (!list[i].empty() && equalIgnoringCase(list[i], path))
            removeEntry(list, i);
        else
            ++i;
    }
}

bool isWorkingScenarioFile(const WorkingDirectory& workDir, std::string_view path) {
    const std::filesystem::path file(path);
    // Only files directly in the working folder count, not files in its subfolders.
    if (file.parent_path() != workDir.path())
        return false;
    const std::string name = file.filename().string();
    if (name == kFallbackScenarioName)
        return true;
    // "temp" + one digit + "1.ret", as the new-plan flow names them.
    return name.size() == 10 && name.starts_with("temp") &&
           std::isdigit(static_cast<unsigned char>(name[4])) != 0 && name.ends_with("1.ret");
}

int recentCount(const RecentList& list) {
    const auto firstEmpty =
        std::find_if(list.begin(), list.end(), [](const std::string& s) { return s.empty(); });
    // Counting stops at the first empty entry, so non-empty entries after a gap are not counted.
    return static_cast<int>(firstEmpty - list.begin());
}

std::vector<RecentMenuItem> recentMenuItems(const RecentList& list) {
    std::vector<RecentMenuItem> items;
    const int count = recentCount(list);
    for (int i = 0; i < count; ++i)
        items.push_back({commandOfEntry(i), "(" + std::to_string(i + 1) + ") " + list[i]});
    return items;
}

int recentEntryOfCommand(int command) {
    if (command >= CmdRecent1 && command <= CmdRecent5)
        return command - CmdRecent1;
    return command == CmdRecent6 ? 5 : -1;
}

} // namespace azodiva
