#pragma once

// Whole runs of small plans compared line by line with the files under golden/. Setting
// AZODIVA_UPDATE_GOLDEN=1 rewrites them from the current engine; every rewrite is checked by
// hand before it is committed.
#include "EnginePlans.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace azodiva::test {

inline const std::filesystem::path kGoldenDir =
    std::filesystem::path(AZODIVA_SOURCE_DIR) / "tests" / "engine" / "golden";

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the plan as the Results folder's Save does and compares the results text and the four
// working files with the golden ones.
inline void expectGolden(const std::string& name, Scenario& scenario,
                         const std::function<void(RunSwitches&)>& configure = {}) {
    RunHarness harness(scenario, 20240305);
    if (configure)
        configure(harness.run.switches());
    const std::string results = harness.saveRun();
    ASSERT_TRUE(harness.prompter.messages().empty());

    const std::pair<std::string, std::string> files[] = {
        {"results.sch", results},
        {"bigfile.tmp", harness.dir.read("bigfile.tmp")},
        {"infile.tmp", harness.dir.read("infile.tmp")},
        {"outfile.tmp", harness.dir.read("outfile.tmp")},
        {"plotinf01.tmp", harness.dir.read("plotinf01.tmp")},
    };
    const std::filesystem::path dir = kGoldenDir / name;
    if (std::getenv("AZODIVA_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(dir);
        for (const auto& [file, text] : files)
            std::ofstream(dir / file, std::ios::binary) << text;
        return;
    }
    for (const auto& [file, text] : files) {
        const auto expected = splitLines(readFile(dir / file));
        const auto actual = splitLines(text);
        ASSERT_FALSE(expected.empty()) << dir / file;
        for (std::size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
            const std::string want = i < expected.size() ? expected[i] : "<missing>";
            const std::string got = i < actual.size() ? actual[i] : "<missing>";
            ASSERT_EQ(got, want) << file << " line " << i + 1;
        }
        EXPECT_EQ(text, readFile(dir / file)) << file; // line ends and the last line too
    }
}

} // namespace azodiva::test
