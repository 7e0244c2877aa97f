// Any bytes as an accounts file.
#include "model/AccountSort.h"
#include "model/AccountsFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

// Returns 0 for every input; a file the reader refuses ends the case early.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace azodiva;
    auto scenario = std::make_unique<Scenario>();
    newScenario(*scenario);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!decodeAccountsFile(bytes, *scenario))
        return 0;
    recomputeInitialTotals(*scenario);
    // Totals are recomputed before the accounts are sorted twice in a row, by name and then by
    // asset allocation.
    sortAccounts(*scenario, AccountSortKey::Name);
    sortAccounts(*scenario, AccountSortKey::AssetAllocation);
    return 0;
}
