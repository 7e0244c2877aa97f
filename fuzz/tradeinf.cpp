// Any bytes as "tradeinf.dat": read, shown in the dialog, computed, drawn and written back.
#include "calculators/TradeOffAnalysis.h"
#include "calculators/TradeOffFile.h"
#include "text/NumberText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace azodiva;
    TradeOffInputs inputs =
        readTradeOffInputs(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const std::string& name : inputs.optionName)
        if (name.size() > kTradeOffNameChars || name.find('\n') != std::string::npos)
            std::abort();

    // Counts of periods far beyond the dialog's are covered by the unit tests; here they would
    // only slow the search down.
    float& periods = inputs.values[TradeOffInputs::kPeriods];
    if (!(periods >= -1000 && periods <= 1000))
        periods = 1000;
    TradeOffAnalysis analysis(inputs);
    analysis.calculate(analysis.shownFields(), inputs.values[0]);
    tradeOffGraphText(inputs, std::clamp(wholePart(periods), 0, 100), inputs.values[1]);

    const TradeOffInputs again = readTradeOffInputs(tradeOffInputsText(inputs));
    if (again.optionName != inputs.optionName)
        std::abort();
    return 0;
}
