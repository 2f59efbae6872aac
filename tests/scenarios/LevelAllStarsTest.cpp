// The levels whose off-path stars are proven reachable: content/replays/stars/LevelNN.jsonl is a run
// that takes every star of the level and still wins it, played from an empty store; the stored result
// must count all three.
#include "support/RecordedRun.h"

#include "Code/Infrastructure/Data/SceneID.h"
#include "Code/Infrastructure/Services/LevelResults/ILevelResultsService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The list is built while gtest registers its parameters, before a test body runs, so nothing can
// be asserted here. A folder that does not exist gives an empty list instead of the exception
// directory_iterator would throw.
std::vector<std::string> LevelsWithStarRuns() {
    std::vector<std::string> levels;
    const std::filesystem::path folder = std::filesystem::path(TAMBLOR_CONTENT_DIR) / "replays" / "stars";
    if (!std::filesystem::is_directory(folder)) return levels;
    // The file name without its extension becomes the level's name: Level07.jsonl yields
    // "Level07", which the test turns back into a path.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".jsonl") levels.push_back(entry.path().stem().string());
    // Directory order is unspecified, so sorting keeps the tests in the same order on every
    // machine.
    std::sort(levels.begin(), levels.end());
    return levels;
}

class AllStars : public testing::TestWithParam<std::string> {};

} // namespace

TEST_P(AllStars, TheRunTakesEveryStarAndWins) {
    const std::string level = GetParam();
    using Tamblor::Code::Infrastructure::Data::SceneID;
    const auto id = Tamblor::Code::Infrastructure::Data::FromText<SceneID>(level);
    // Stops here on an unknown name, because id is dereferenced below.
    ASSERT_TRUE(id) << level << " is not a level of the game";

    testing_support::RecordedRun run;
    std::string error;
    const std::string file = std::string(TAMBLOR_CONTENT_DIR) + "/replays/stars/" + level + ".jsonl";
    ASSERT_TRUE(run.PlayUntilWon(level, file, error)) << level << ": not won " << error;
    run.game.Frames(30);
    using Tamblor::Code::Infrastructure::Services::LevelResults::ILevelResultsService;
    const auto result = run.game.Resolve<ILevelResultsService>().Result(*id);
    EXPECT_TRUE(result.Won);
    EXPECT_EQ(result.BestStars, 3) << level << "'s star run missed a star";
}

INSTANTIATE_TEST_SUITE_P(Shipped, AllStars, testing::ValuesIn(LevelsWithStarRuns()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });
// Without this, gtest reports a failure when no recordings exist and the suite has no parameters.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(AllStars);
