// Any bytes as a plot file: read, made into a run, compared with itself and written as CSV.
#include "graphs/PlotFileReader.h"
#include "graphs/PlottedRun.h"
#include "graphs/ScenarioComparison.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace azodiva;
    PlotFileReading reading =
        readPlotFile(std::string_view(reinterpret_cast<const char*>(data), size));
    // A refused file must explain itself; an empty message aborts.
    if (const auto* error = std::get_if<PlotFileError>(&reading)) {
        if (error->message.empty())
            std::abort();
        return 0;
    }
    const PlottedRun run(std::get<PlotFileContents>(std::move(reading)));
    // The run built from the file must stay within the model's account and year limits.
    if (run.tables().accountCount > kMaxAccounts || run.tables().yearCount > kMaxYearRecords)
        std::abort();
    // The run is compared with itself, so every series name they share must produce a table; a
    // missing table aborts.
    const PlottedRun* runs[] = {&run, &run};
    for (const std::string& series : sharedSeriesNames(runs)) {
        const auto table = compareSeries(runs, series);
        if (!table)
            std::abort();
        // The two labels name the columns of the two runs.
        comparisonCsv(*table, {"a", "b"});
    }
    return 0;
}
