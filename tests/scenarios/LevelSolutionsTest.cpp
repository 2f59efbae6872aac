// Every level's shipped solution (content/replays/LevelNN.jsonl), played into the real game from an
// empty store as `tamblor --level LevelNN --replay` does: the level must be won, its blueprint full,
// the win window up and the stored record advanced. One test per level, so they run side by side.
#include "support/GameHarness.h"
#include "support/RecordedRun.h"
#include "support/ShippedLevels.h"

#include "Code/Infrastructure/Data/SceneID.h"
#include "Code/Infrastructure/Services/LevelResults/ILevelResultsService.h"
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"
#include "Code/Runtime/Systems/GameProcess/PlacementTracker.h"
#include "Code/Runtime/Systems/GameProcess/WinLoseTracker.h"

#include "engine/input/InputRecording.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

using testing_support::GameHarness;
using testing_support::LevelsWithSolutions;
using testing_support::RecordedRun;
namespace GameProcess = Tamblor::Code::Runtime::Systems::GameProcess;
using Tamblor::Code::Infrastructure::Data::SceneID;
using Tamblor::Code::Infrastructure::Services::SceneContext::ISceneContextService;

namespace {

class LevelSolution : public testing::TestWithParam<std::string> {};

} // namespace

// Every shipped map of the twenty needs a solution; the test list below then covers it.
TEST(LevelSolutions, EveryNumberedLevelMapShipsASolution) {
    const auto solved = LevelsWithSolutions();
    const std::regex name("Level[0-9][0-9]");
    for (const auto& entry : std::filesystem::directory_iterator(TAMBLOR_CONTENT_DIR "/levels")) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() != ".tmj" || !std::regex_match(stem, name)) continue;
        EXPECT_TRUE(std::find(solved.begin(), solved.end(), stem) != solved.end())
            << "content/levels/" << stem << ".tmj has no content/replays/" << stem << ".jsonl";
    }
}

TEST_P(LevelSolution, TheRecordedInputWinsFromAnEmptyStore) {
    const std::string level = GetParam();
    const auto id = Tamblor::Code::Infrastructure::Data::FromText<SceneID>(level);
    ASSERT_TRUE(id) << level << " is not a level of the game";

    RecordedRun run;
    GameHarness& game = run.game;
    std::string error;
    const bool won = run.PlayUntilWon(level, std::string(TAMBLOR_CONTENT_DIR) + "/replays/" + level + ".jsonl", error);
    ASSERT_TRUE(error.empty()) << error;
    auto& context = game.Resolve<ISceneContextService>();
    ASSERT_EQ(game.SceneName(), level);
    ASSERT_TRUE(won) << level << ": not won " << game.world.GetTime().FrameCount() << " frames in";
    game.Frames(30); // nothing after the win changes the outcome

    auto* tracker = game.world.ActiveScene().Find("LevelLogic")->GetComponent<GameProcess::PlacementTracker>();
    ASSERT_NE(tracker, nullptr);
    EXPECT_GT(tracker->TargetObjectsData.Count(), 0u);
    for (const auto& [position, entry] : tracker->TargetObjectsData)
        EXPECT_TRUE(entry.InPlace) << "position " << position;
    EXPECT_TRUE(context.WinLoseTracker()->PlayerOnExit());
    EXPECT_NE(game.UiWindow("WinWindow"), nullptr);

    // Saved: the next level is open and this one is won.
    auto stored = game.Stored("PlayerProgress");
    ASSERT_TRUE(stored);
    const auto record = nlohmann::json::parse(*stored, nullptr, false);
    ASSERT_TRUE(record.is_object()) << *stored;
    EXPECT_GE(record["LevelProgress"]["_unlockedLevel"].get<int>(), static_cast<int>(*id));
    using Tamblor::Code::Infrastructure::Services::LevelResults::ILevelResultsService;
    EXPECT_TRUE(game.Resolve<ILevelResultsService>().Result(*id).Won);
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelSolution, testing::ValuesIn(LevelsWithSolutions()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LevelSolution);
