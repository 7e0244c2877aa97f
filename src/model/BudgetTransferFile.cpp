/*
 * Moves a budget to and from a plain-text transfer format: budgetTransferText writes the count,
 * name, ages and one tab-separated line per item, closed by a "Dooone" marker, and
 * decodeBudgetTransfer reads that text back. The reader splits the text into lines, then each item
 * line into its non-empty tab fields, and stages the items in a zeroed Budget before copying them
 * over. writeBudgetTransferFile and readBudgetTransferFile tie the text to a file in the working
 * directory and report failures through the Prompter.
 */
#include "model/BudgetTransferFile.h"

#include "model/FileIo.h"
#include "model/FixedText.h"
#include "text/FormatText.h"
#include "text/NumberText.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace azodiva {

namespace {

// The reader keeps at most 29 characters of the name line, which the writer pads to 30 columns,
// before trailing blanks are trimmed.
constexpr std::size_t kTransferNameChars = 29;
// Item names are cut to 20 characters both when written and when read.
constexpr std::size_t kItemNameChars = 20;
// A budget's transfer file is a few kilobytes; more is no such file.
constexpr std::size_t kMaxTransferBytes = 64 * 1024;
// An age field of the budget dialog holds three characters.
constexpr int kLowestAge = -99;
constexpr int kHighestAge = 999;

// A '\r' before each '\n' is dropped, so CRLF text reads the same: "a\r\nb" gives "a" and "b". A
// final '\n' adds no empty last line, because the loop stops once the text is used up.
std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> result;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        result.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return result;
}

// Empty fields are dropped, so "x\t\t5" gives {"x", "5"}: a blank field moves every later field
// one place to the left.
std::vector<std::string_view> nonEmptyFields(std::string_view line) {
    std::vector<std::string_view> fields;
    while (true) {
        const std::size_t tab = line.find('\t');
        if (std::string_view field = line.substr(0, tab); !field.empty())
            fields.push_back(field);
        if (tab == std::string_view::npos)
            return fields;
        line.remove_prefix(tab + 1);
    }
}

// The value is clamped to -99..999 before narrowing, so an out-of-range number cannot wrap around
// in the 16-bit field.
std::int16_t age(std::string_view line) {
    return static_cast<std::int16_t>(std::clamp(readIntegerText(line), kLowestAge, kHighestAge));
}

} // namespace

std::string budgetTransferText(const Budget& budget) {
    // A damaged itemCount is clamped, so the loop never indexes past the item arrays.
    const int count = std::clamp<int>(budget.itemCount, 0, kMaxBudgetItems);
    const std::string name(fieldText(budget.name));
    std::string text =
        formatText("%d\n%-30s\n%3d\n%3d\n", count, name.c_str(), budget.startAge, budget.endAge);
    for (int i = 0; i < count; ++i) {
        const std::string_view item = fieldText(budget.itemName[i]);
        const std::string itemName(item.substr(0, std::min(item.size(), kItemNameChars)));
        text += formatText("%s\t%f\t%d\t%d\t%f\n", itemName.c_str(),
                           printable(budget.itemAmount[i]), budget.itemMonthly[i],
                           budget.itemTrack[i], printable(budget.itemInflationRate[i]));
    }
    // The reader ends the items at any line that contains this marker.
    return text + "Dooone";
}

bool decodeBudgetTransfer(std::string_view text, Budget& budget) {
    const std::vector<std::string_view> all = lines(text);
    // Empty text reads as count 0. A count of 0 is refused along with anything above the maximum,
    // and since nothing has been written yet, the budget stays unchanged.
    const int count = all.empty() ? 0 : readIntegerText(all[0]);
    if (count < 1 || count > kMaxBudgetItems)
        return false;
    // Lines past the end of the text read as empty.
    auto line = [&](std::size_t index) {
        return index < all.size() ? all[index] : std::string_view{};
    };

    std::string_view name = line(1);
    name = name.substr(0, std::min(name.size(), kTransferNameChars));
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    setFieldText(budget.name, name);
    budget.startAge = age(line(2));
    budget.endAge = age(line(3));

    // Items are gathered in a zeroed Budget and then copied array by array, so slots past the
    // number read end up zero instead of keeping the old items.
    Budget items{};
    int read = 0;
    // The loop stops at the count, at the last line or at the marker, so the count is only an
    // upper bound. Count 3 with two item lines before "Dooone" gives itemCount 2.
    for (std::size_t index = 4; read < count && index < all.size(); ++index) {
        if (all[index].find("Dooone") != std::string_view::npos)
            break;
        const std::vector<std::string_view> fields = nonEmptyFields(all[index]);
        auto field = [&](std::size_t f) {
            return f < fields.size() ? fields[f] : std::string_view{};
        };
        const std::string_view itemName = field(0);
        setFieldText(items.itemName[read],
                     itemName.substr(0, std::min(itemName.size(), kItemNameChars)));
        items.itemAmount[read] = readRealText(field(1));
        // Only a value of exactly 1 sets a flag; any other value, or a missing one, clears it.
        items.itemMonthly[read] = readIntegerText(field(2)) == 1 ? 1 : 0;
        items.itemTrack[read] = readIntegerText(field(3)) == 1 ? 1 : 0;
        items.itemInflationRate[read] = readRealText(field(4));
        ++read;
    }
    std::memcpy(budget.itemName, items.itemName, sizeof items.itemName);
    std::memcpy(budget.itemAmount, items.itemAmount, sizeof items.itemAmount);
    std::memcpy(budget.itemInflationRate, items.itemInflationRate, sizeof items.itemInflationRate);
    std::memcpy(budget.itemMonthly, items.itemMonthly, sizeof items.itemMonthly);
    std::memcpy(budget.itemTrack, items.itemTrack, sizeof items.itemTrack);
    budget.itemCount = static_cast<std::int16_t>(read);
    return true;
}

bool writeBudgetTransferFile(const Budget& budget, const WorkingDirectory& dir,
                             std::string_view name, Prompter& prompter) {
    // With LinkTarget::Replace, a link under this name is itself replaced, not the file it points
    // at.
    if (replaceFile(dir.file(name), budgetTransferText(budget), LinkTarget::Replace))
        return true;
    prompter.error("Cannot open the budget output file " + std::string(name) + ".",
                   "File Open Error");
    return false;
}

bool readBudgetTransferFile(Budget& budget, const WorkingDirectory& dir, Prompter& prompter) {
    // Only the first 64 KiB are read. A longer file is decoded from that prefix without an error,
    // so lines beyond the cut are lost.
    const auto bytes = readFilePrefix(dir.file(kBudgetTransferFile), kMaxTransferBytes);
    if (!bytes) {
        prompter.error("Cannot open the budget input file budout.tmp file.", "File Open Error");
        return false;
    }
    if (!decodeBudgetTransfer(*bytes, budget)) {
        prompter.error("The budget input file budout.tmp doesn't seem to be a valid file.",
                       "Budget File Error");
        return false;
    }
    return true;
}

} // namespace azodiva
