// Any bytes as a companion graph file ("trade.tmp", "ref.tmp"): every series as long as the x's.
#include "graphs/CompanionGraphFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const azodiva::CompanionGraph graph =
        azodiva::readCompanionGraph(std::string_view(reinterpret_cast<const char*>(data), size));
    if (graph.values.size() != graph.names.size())
        std::abort();
    for (const auto& series : graph.values)
        if (series.size() != graph.x.size())
            std::abort();
    return 0;
}
