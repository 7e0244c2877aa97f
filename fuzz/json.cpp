// Any text as the JSON of a plan: it is refused with a message or becomes a plan, whose checks
// and whose own JSON then run over it. Nothing may throw or read outside a record.
#include "cli/ScenarioJson.h"
#include "presenters/ScenarioChecks.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace azodiva;
    auto scenario = std::make_unique<Scenario>();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (scenarioFromJson(text, *scenario))
        return 0;
    firstRefusedValue(*scenario);
    // What the reader accepted is written back and read again as it was.
    auto again = std::make_unique<Scenario>();
    if (scenarioFromJson(scenarioToJson(*scenario).dump(), *again))
        __builtin_trap();
    return 0;
}
