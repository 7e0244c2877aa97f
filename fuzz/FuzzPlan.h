#pragma once

// What several fuzz targets share: a plan decoded from the input, and a run of it with test
// surroundings.
#include "engine/SimulationRun.h"
#include "model/ScenarioFile.h"
#include "platform/FixedClock.h"
#include "platform/ScriptedFileChooser.h"
#include "platform/ScriptedPrompter.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace azodiva::fuzz {

/// The plan in the input's bytes, or null when the reader refuses them.
inline std::unique_ptr<Scenario> decodedPlan(const std::uint8_t* data, std::size_t size) {
    auto scenario = std::make_unique<Scenario>();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!decodeScenario(bytes, *scenario).valid)
        return nullptr;
    return scenario;
}

/// A run of `scenario` in `folder` with scripted answers, a fixed clock and a seed of the
/// input's choosing.
struct FuzzRun {
    FuzzRun(Scenario& scenario, std::uint32_t seed, const WorkingDirectory& folder)
        : random(seed), run(scenario, random, RunEnvironment{prompter, chooser, clock, folder}) {}

    ScriptedPrompter prompter;
    ScriptedFileChooser chooser;
    FixedClock clock{LocalDateTime{2024, 2, 29, 23, 59, 59}, 1709251199};
    RandomGenerator random;
    SimulationRun run;
};

} // namespace azodiva::fuzz
