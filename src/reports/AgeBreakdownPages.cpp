/*
 * Breaks one row of the flow report's screen page into two print pages. readRow takes the row's
 * cells and their column names from "spage1", and classify gives each cell its account's type and
 * group. writeBreakdown writes cells in key order with a subtotal at each change of key. The one
 * column list is stable-sorted by type for "rpage1" and then by group for "rpage2", so columns
 * keep page order within a key.
 */
#include "reports/AgeBreakdownPages.h"

#include "engine/TextFile.h"
#include "model/FixedText.h"
#include "reports/LineFile.h"
#include "reports/PageFields.h"
#include "text/FormatText.h"
#include "text/NumberText.h"

#include <algorithm>

namespace azodiva {

namespace {

struct Column {
    std::string name;
    std::string value;
    int type = 0;
    int group = 0;
};

// Any 'I' in the label marks an incoming row, as in "65.0-I".
bool isIncomingLabel(std::string_view label) {
    return label.find('I') != std::string_view::npos;
}

/// The type and group of the Scenario account named like the column; type 0 and group 0 for a
/// column that names none.
void classify(const Scenario& scenario, Column& column) {
    // The first account whose trimmed name matches wins; an unnamed type or a group outside
    // 0..kMaxGroups-1 leaves that field 0.
    for (int i = 0; i < scenario.accountCount(); ++i) {
        const Account& account = scenario.accountTable.accounts[i];
        if (trimField(fieldText(account.name)) != column.name)
            continue;
        if (!accountTypeName(account.accountType).empty())
            column.type = account.accountType;
        if (account.groupIndex >= 0 && account.groupIndex < kMaxGroups)
            column.group = account.groupIndex;
        return;
    }
}

/// The columns of the row labelled `label`, without the age column and the Total column. False
/// when "spage1" cannot be read.
bool readRow(const ReportSources& sources, const std::string& label, std::vector<Column>& row) {
    LineFile in(sources.workDir.file("spage1"));
    std::string line;
    if (!in.isOpen())
        return false;
    // An empty file is no failure: the row stays empty and the pages carry only the total.
    if (!in.next(line))
        return true;
    std::vector<std::string> heading = splitFields(line);
    // The Total column is the page's last; an account may well be called "Total Return Fund".
    if (!heading.empty() && trimField(heading.back()) == "Total")
        heading.pop_back();
    // Only the first row whose first field equals the label is used; the search stops at the end
    // marker.
    while (in.next(line) && !isEndMarker(line)) {
        const auto fields = splitFields(line);
        if (fields.empty() || trimField(fields[0]) != label)
            continue;
        // Field 0 is the age, so cells start at 1; the shorter of heading and row sets how many
        // cells are taken, which drops the Total cell.
        for (std::size_t i = 1; i < heading.size() && i < fields.size(); ++i) {
            Column column{trimField(heading[i]), trimField(fields[i])};
            classify(sources.scenario, column);
            row.push_back(std::move(column));
        }
        break;
    }
    return true;
}

template <typename Key, typename Name>
void writeBreakdown(TextFile& out, const std::vector<Column>& columns, const char* cellFormat,
                    const char* subtotalFormat, Key key, Name nameOf) {
    float subtotal = 0;
    float total = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Column& column = columns[i];
        // Each change of key closes the previous key's subtotal under the previous column's name,
        // which relies on the columns being sorted by that key. For example, types 1, 1, 2 give
        // two cells, the type-1 subtotal, then one cell and the type-2 subtotal.
        if (i > 0 && key(column) != key(columns[i - 1])) {
            out.print(subtotalFormat, nameOf(columns[i - 1]).c_str(), printable(subtotal));
            subtotal = 0;
        }
        out.print(cellFormat, column.name.c_str(), column.value.c_str());
        // Sums are re-read from the cell text, so they add up the amounts as shown on the page.
        const float value = fieldNumber(column.value);
        subtotal += value;
        total += value;
    }
    // With no columns there is no subtotal, but the Total line of 0 is still written.
    if (!columns.empty())
        out.print(subtotalFormat, nameOf(columns.back()).c_str(), printable(subtotal));
    out.print("\tTotal\t%13.2f\n", printable(total));
    out.write("Dooone\n");
}

} // namespace

int buildAgeBreakdownPages(const ReportSources& sources, std::string_view label) {
    const std::string wanted = trimField(label);
    std::vector<Column> columns;
    if (!readRow(sources, wanted, columns)) {
        sources.prompter.error("Cannot open spage1", "FILE OPEN ERROR");
        return 0;
    }

    TextFile byType;
    if (!byType.open(sources.workDir.file("rpage1"))) {
        sources.prompter.error("Cannot open rpage1", "FILE OPEN ERROR");
        return 0;
    }
    byType.write(isIncomingLabel(wanted) ? "Accounts\tIncoming\n" : "Accounts\tOutgoing\n");
    byType.write("------------------------------\n");
    std::stable_sort(columns.begin(), columns.end(),
                     [](const Column& a, const Column& b) { return a.type < b.type; });
    writeBreakdown(
        byType, columns, "%s\t%s\n", "\tSub Total -- %s Accounts\t%13.2f\n",
        [](const Column& c) { return c.type; },
        [](const Column& c) { return std::string(accountTypeName(c.type)); });
    // rpage1 is closed before rpage2 is opened; if closing fails, 0 is returned and no rpage2 is
    // written.
    if (!closeReporting(byType, sources.prompter))
        return 0;

    TextFile byGroup;
    if (!byGroup.open(sources.workDir.file("rpage2"))) {
        sources.prompter.error("Cannot open rpage2", "FILE OPEN ERROR");
        return 0;
    }
    std::stable_sort(columns.begin(), columns.end(),
                     [](const Column& a, const Column& b) { return a.group < b.group; });
    const GroupTable& groups = sources.scenario.groups;
    // classify keeps group within 0..kMaxGroups-1, so indexing groupName with it stays in bounds.
    writeBreakdown(
        byGroup, columns, "%s\t%s\t\n", "\tSub Total -- %s Group\t%13.2f\n",
        [](const Column& c) { return c.group; },
        [&](const Column& c) { return trimField(fieldText(groups.groupName[c.group])); });
    return closeReporting(byGroup, sources.prompter) ? 2 : 0;
}

ReportPrint ageBreakdownPrint(std::string_view label) {
    const std::string trimmed = trimField(label);
    ReportPrint print;
    // Two pages, matching the two files that buildAgeBreakdownPages writes.
    print.pageCount = 2;
    print.kind = isIncomingLabel(trimmed) ? ReportKind::AgeIncoming : ReportKind::AgeOutgoing;
    print.age = wholeAge(fieldNumber(trimmed));
    return print;
}

} // namespace azodiva
