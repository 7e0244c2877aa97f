// Any bytes the scenario reader accepts, then run: silent, then with every output on (the print
// copy or the results list, the line files, the plot file, the export). Nothing may read or
// write outside a record or a table.
#include "FuzzPlan.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>

namespace {

const std::filesystem::path& workFolder() {
    static const std::filesystem::path folder = [] {
        std::random_device seed;
        auto path =
            std::filesystem::temp_directory_path() / ("azodiva-fuzz-run-" + std::to_string(seed()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace azodiva;
    const auto scenario = fuzz::decodedPlan(data, size);
    if (!scenario)
        return 0;
    fuzz::FuzzRun fuzzRun(*scenario, static_cast<std::uint32_t>(size),
                          WorkingDirectory(workFolder()));
    SimulationRun& run = fuzzRun.run;
    RunSwitches& switches = run.switches();
    switches.accountRandomRates = size % 3 == 1;
    switches.groupRandomRates = size % 3 == 2;
    run.outputs().workingFiles = false;
    run.runSimulation(RunMode::Screen);

    switches.detailedResults = true;
    switches.showAccounts = true;
    switches.summaryInResults = true;
    switches.plotWindow = {size % 2 == 0, static_cast<int>(size % 130) - 5, 60};
    std::ostringstream exported;
    MemoryResultList list;
    run.outputs() = {.resultsList = &list,
                     .exportStream = &exported,
                     .exportName = "export",
                     .exportSeparator = ',',
                     .scenarioFileName = "fuzz.ret"};
    // One run with files per input keeps the fuzzer quick; the size picks the text's form.
    run.runSimulation(size % 4 < 2 ? RunMode::Print : RunMode::Screen);
    return 0;
}
