/*
 * Moves the Groups table between the scenario and ten editable text rows. openingRows formats
 * stored names and rates for display; accept parses the rows back in order, storing as it goes and
 * stopping at the first bad rate.
 */
#include "presenters/GroupsDialog.h"

#include "model/FixedText.h"
#include "text/FormatText.h"
#include "text/NumberText.h"

namespace azodiva {

namespace {

constexpr float kRateLimit = 200;
constexpr std::size_t kGroupNameChars = 19;

// The control number is row*3+column, so row 2's minimum rate is control 7.
FieldError rateError(int row, int column, const char* text) {
    return {text, "Rate Error", MessageIcon::Warning, GroupsDialog::control(row, column)};
}

} // namespace

GroupRows GroupsDialog::openingRows(const Scenario& scenario) {
    GroupRows rows;
    const GroupTable& groups = scenario.groups;
    for (int group = 0; group < kMaxGroups; ++group) {
        const std::string_view name = fieldText(groups.groupName[group]);
        // Unnamed groups keep an empty row, so their stored rates are not shown.
        if (name.empty())
            continue;
        rows[group] = {std::string(name),
                       formatText("%-9.3f", printable(groups.groupMinRate[group])),
                       formatText("%-9.3f", printable(groups.groupMaxRate[group]))};
    }
    return rows;
}

std::optional<FieldError> GroupsDialog::accept(Scenario& scenario, const GroupRows& rows) {
    GroupTable& groups = scenario.groups;
    for (int group = 0; group < kMaxGroups; ++group) {
        const GroupRow& row = rows[group];
        setFieldText(groups.groupName[group],
                     std::string_view(row.name).substr(0, kGroupNameChars));
        // Checked after storing, on the truncated name: a one-character or empty name still
        // replaces the stored name but zeroes both rates.
        if (fieldText(groups.groupName[group]).size() < 2) {
            groups.groupMinRate[group] = groups.groupMaxRate[group] = 0;
            continue;
        }
        const float rates[2] = {readRealText(row.minRate), readRealText(row.maxRate)};
        for (int column = 1; column <= 2; ++column) {
            const float rate = rates[column - 1];
            // Written as a negation so a value that is not a number is refused too.
            if (!(-kRateLimit <= rate && rate <= kRateLimit))
                return rateError(group, column, "The rate must be between -200.00% and 200.00%.");
            (column == 1 ? groups.groupMinRate : groups.groupMaxRate)[group] = rate;
        }
        // Both rates are already stored when this is reported on the minimum column.
        if (rates[0] > rates[1])
            return rateError(group, 1, "The minimum rate must be less than the maximum rate.");
    }
    // The flags are set only when all ten rows pass.
    scenario.resultsStale = true;
    scenario.changed = true;
    return std::nullopt;
}

} // namespace azodiva
