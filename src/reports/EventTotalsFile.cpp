/*
 * Builds the events totals file in two passes over the big results file. sumByAge first adds each
 * line's amount into per-age incoming or outgoing sums by its code. The file is then read again
 * and copied line by line, and a pair of total lines is written in front of each run of lines that
 * share an age.
 */
#include "reports/EventTotalsFile.h"

#include "engine/ResultsStream.h"
#include "engine/TextFile.h"
#include "reports/LineFile.h"
#include "reports/PageFields.h"
#include "text/FormatText.h"
#include "text/NumberText.h"

#include <array>
#include <optional>

namespace azodiva {

namespace {

// Sums are kept for the ages 0 to 119.
constexpr int kSummedAges = 120;

struct AgeSums {
    std::array<float, kSummedAges> incoming{};
    std::array<float, kSummedAges> outgoing{};

    // Ages outside 0 to 119 read as 0, so their total lines show zero sums.
    float at(const std::array<float, kSummedAges>& sums, int age) const {
        return age >= 0 && age < kSummedAges ? sums[static_cast<std::size_t>(age)] : 0.0f;
    }
};

int lineAge(const std::vector<std::string>& fields) {
    return fields.empty() ? 0 : wholeAge(fieldNumber(fields[0]));
}

std::optional<AgeSums> sumByAge(const WorkingDirectory& dir) {
    LineFile in(dir.file(ResultsStream::kBigFile));
    if (!in.isOpen())
        return std::nullopt;
    AgeSums sums;
    std::string line;
    while (in.nextBeforeEnd(line)) {
        const auto fields = splitFields(line);
        // Lines with fewer than four fields add nothing to the sums.
        if (fields.size() < 4)
            continue;
        const int age = lineAge(fields);
        if (age < 0 || age >= kSummedAges)
            continue;
        const int code = readIntegerText(fields[2]);
        const auto at = static_cast<std::size_t>(age);
        // Only codes 2 and 6 are summed; every other code is ignored.
        if (code == 2)
            sums.incoming[at] += fieldNumber(fields[3]);
        else if (code == 6)
            sums.outgoing[at] += fieldNumber(fields[3]);
    }
    return sums;
}

} // namespace

bool buildEventTotalsFile(const WorkingDirectory& dir, Prompter& prompter) {
    const std::optional<AgeSums> sums = sumByAge(dir);
    // The file is opened a second time because the first pass has consumed the stream.
    LineFile in(dir.file(ResultsStream::kBigFile));
    if (!sums || !in.isOpen()) {
        prompter.error("Cannot open bigfile.tmp", "FILE OPEN ERROR");
        return false;
    }
    TextFile out;
    if (!out.open(dir.file(kEventTotalsFile))) {
        prompter.error("Cannot open tmpfile.tmp", "FILE OPEN ERROR");
        return false;
    }
    std::string line;
    std::optional<int> previousAge;
    while (in.nextBeforeEnd(line)) {
        const int age = lineAge(splitFields(line));
        // previousAge starts empty, so the first line always gets the pair of total lines. An age
        // that comes back after a different one gets its pair again.
        if (age != previousAge) {
            const double shownAge = age;
            out.print("%5.1f\tTotal Incoming Events\t2\t%13.2f\n", shownAge,
                      printable(sums->at(sums->incoming, age)));
            out.print("%5.1f\tTotal Outgoing Events\t6\t%13.2f\n", shownAge,
                      printable(sums->at(sums->outgoing, age)));
            previousAge = age;
        }
        // Every line is copied, including short ones that were left out of the sums.
        out.write(line);
        out.write("\n");
    }
    out.write("Dooooone\n");
    return closeReporting(out, prompter);
}

} // namespace azodiva
