// Any bytes the scenario reader accepts, written as JSON and read back: a damaged plan may hold
// values the JSON reader refuses, but neither side may throw, and the load's range checks run.
#include "FuzzPlan.h"
#include "cli/ScenarioJson.h"
#include "presenters/ScenarioChecks.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace azodiva;
    const auto scenario = fuzz::decodedPlan(data, size);
    if (!scenario)
        return 0;
    fieldsOutsideRanges(*scenario);
    const std::string json = scenarioToJson(*scenario).dump(2);
    auto again = std::make_unique<Scenario>();
    scenarioFromJson(json, *again);
    return 0;
}
