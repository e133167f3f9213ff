/*
 * Runs every fuzz target as an ordinary test, first on kept findings and then on its seeds, whole
 * and damaged. The random seed is fixed, so the same places are damaged each time. The fixture
 * silences the console meanwhile, since bad input may log a lot.
 */
#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "fuzz/fuzz_targets.h"

namespace Fuzz {

void PrintTo(const Target& target, std::ostream* output) {
    *output << target.Name;
}

namespace {

namespace fs = std::filesystem;

class FuzzTest : public testing::TestWithParam<Target> {
protected:
    FuzzTest() { Engine::Log::SetConsoleThreshold(std::nullopt); }
    ~FuzzTest() override { Engine::Log::SetConsoleThreshold(Engine::LogType::Warning); }
};

// Inputs with which the fuzzer once found a fault are kept in findings/<target>/.
TEST_P(FuzzTest, SurvivesPastFindingsAndDamagedSeeds) {
    const fs::path sources = fs::canonical(Engine::AssetRoots().front()).parent_path();
    // With an error code, a target without a findings folder gives an empty loop instead of an
    // exception.
    std::error_code noFindings;
    for (const auto& finding : fs::directory_iterator(sources / "tests/fuzz/findings" / GetParam().Name, noFindings)) {
        EXPECT_NO_THROW(GetParam().Run(Engine::ReadFile(finding))) << finding;
    }

    Engine::Random random(1);
    for (const std::string& seed : GetParam().Seeds()) {
        std::string input = seed;
        for (int round = 0; round < 12; ++round) {
            EXPECT_NO_THROW(GetParam().Run(input)) << input;
            input = seed;
            // Each damaged input differs from the seed in one byte. Round 0 runs the seed itself.
            input.at(random.Range(0, static_cast<int>(seed.size()))) = "-09e\"\xff"[round % 6];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzTest, testing::ValuesIn(Targets().begin(), Targets().end()),
                         [](const auto& instance) { return instance.param.Name; });

}  // namespace
}  // namespace Fuzz
