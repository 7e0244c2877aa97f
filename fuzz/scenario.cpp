// Any bytes as a scenario file: decoding and then using the plan must stay inside every record.
#include "model/AccountSort.h"
#include "model/ScenarioFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace azodiva;
    auto scenario = std::make_unique<Scenario>();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!decodeScenario(bytes, *scenario).valid)
        return 0;
    recomputeInitialTotals(*scenario);
    sortAccounts(*scenario, AccountSortKey::Group);
    sortAccounts(*scenario, AccountSortKey::RmdTable, false);
    for (int i = 0; i < scenario->eventsInUse; ++i)
        findAccountById(*scenario, scenario->events[i].accountId);
    const std::string saved = scenarioFileBytes(*scenario);
    auto again = std::make_unique<Scenario>();
    if (!decodeScenario(saved, *again).valid)
        __builtin_trap(); // what we write, we must read
    return 0;
}
