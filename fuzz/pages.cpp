// Any bytes as the files the page builders read back from disk: the run's line files, the
// accounts report's screen page, the budget and mortgage print files, the plot file and the print
// copy of the results. Every
// builder runs over them, in the screen or the print variant; nothing may read or write outside
// a table.
#include "model/FixedText.h"
#include "platform/ScriptedPrompter.h"
#include "reports/AccountFlowReport.h"
#include "reports/AgeBreakdownPages.h"
#include "reports/BudgetProjection.h"
#include "reports/EventsReport.h"
#include "reports/MortgageSchedulePages.h"
#include "reports/PageFields.h"
#include "reports/RecordingReportPrinter.h"
#include "reports/ResultsSchedulePages.h"
#include "reports/SavedGraphs.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

const std::filesystem::path& workFolder() {
    static const std::filesystem::path folder = [] {
        std::random_device seed;
        auto path = std::filesystem::temp_directory_path() /
                    ("azodiva-fuzz-pages-" + std::to_string(seed()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

// The files the builders read, each given its own piece of the input.
constexpr std::string_view kInputs[] = {"bigfile.tmp",   "infile.tmp",  "outfile.tmp",
                                        "spage1",        "pbudout.tmp", "psched.tmp",
                                        "plotinf01.tmp", "ptmpsch.dat"};

std::vector<std::string_view> pieces(std::string_view bytes) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        if (i == bytes.size() || bytes[i] == '\x1e') {
            parts.push_back(bytes.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace azodiva;
    const WorkingDirectory dir(workFolder());
    const auto parts = pieces({reinterpret_cast<const char*>(data), size});
    for (std::size_t i = 0; i < std::size(kInputs); ++i)
        writeFile(dir.file(kInputs[i]), parts[i % parts.size()]);

    auto scenario = std::make_unique<Scenario>();
    newScenario(*scenario);
    scenario->initial.startAge = 45;
    setFieldText(scenario->groups.groupName[0], "Stocks");
    for (const char* name : {"Savings", "401(k)", "House"}) {
        const int position = scenario->accountCount();
        setFieldText(scenario->accountTable.accounts[position].name, name);
        assignAccountId(*scenario, position);
    }
    auto tables = std::make_unique<ResultTables>();
    ScriptedPrompter prompter;
    RecordingReportPrinter printer;
    const ReportSources sources{*tables, *scenario, dir, prompter};

    // The label of the screen page's second line, as the viewer would hand it over.
    std::ifstream page(dir.file("spage1"), std::ios::binary);
    std::string line;
    std::getline(page, line);
    std::getline(page, line);
    const auto fields = splitFields(line);
    buildAgeBreakdownPages(sources, fields.empty() ? " 65.0-I" : fields[0]);

    // One variant a run: the files cost more than the building, and both variants share it.
    const PageVariant variant = size % 2 == 0 ? PageVariant::Screen : PageVariant::Print;
    buildEventsReport(sources, EventDirection::Incoming, variant);
    buildEventsReport(sources, EventDirection::Outgoing, variant);
    buildAccountFlowReport(sources, variant);
    printBudgetProjection(dir, prompter, printer);
    printMortgageSchedule(dir, prompter, printer, "Fuzz");
    buildSchedulePages(dir, prompter);
    std::error_code ignored;
    std::filesystem::remove(dir.file("copy.qvp"), ignored);
    saveGraphs(dir.file("copy.qvp"), dir, prompter);
    return 0;
}
