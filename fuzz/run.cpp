// Any bytes the scenario reader accepts, then run: silent, then with every output on (the print
// copy or the results list, the line files, the plot file, the export). Nothing may read or
// write outside a record or a table.
#include "engine/SimulationRun.h"
#include "model/ScenarioFile.h"
#include "platform/FixedClock.h"
#include "platform/ScriptedFileChooser.h"
#include "platform/ScriptedPrompter.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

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
    auto scenario = std::make_unique<Scenario>();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!decodeScenario(bytes, *scenario).valid)
        return 0;

    ScriptedPrompter prompter;
    ScriptedFileChooser chooser;
    FixedClock clock(LocalDateTime{2024, 2, 29, 23, 59, 59}, 1709251199);
    RandomGenerator random(static_cast<std::uint32_t>(size));
    SimulationRun run(*scenario, random,
                      RunEnvironment{prompter, chooser, clock, WorkingDirectory(workFolder())});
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
