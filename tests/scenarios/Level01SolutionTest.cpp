// Level01's shipped solution, played into the real game from an empty store as the device events of a
// phone: wheel drags by touch and one tap that nails a crate. The turning level carries the builder
// into the door while the blueprint is full: the level is won, paid and saved.
#include "support/GameHarness.h"

#include "Code/Infrastructure/Services/LevelResults/ILevelResultsService.h"
#include "Code/Infrastructure/Services/ProjectData/IProjectDataService.h"
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Runtime/Components/ObjectNailComponent.h"
#include "Code/Runtime/Systems/GameProcess/LevelBalance.h"
#include "Code/Runtime/Systems/GameProcess/PlacementTracker.h"
#include "Code/Runtime/Systems/GameProcess/WinLoseTracker.h"
#include "Code/UI/Components/RotateComponent.h"
#include "Code/UI/Windows/WinLose/WinWindow.h"

#include "engine/animation/Animator.h"
#include "engine/input/InputRecording.h"
#include "engine/platform/MemoryAnalyticsReporter.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

using testing_support::GameHarness;
namespace GameProcess = Tamblor::Code::Runtime::Systems::GameProcess;
using Tamblor::Code::Infrastructure::Services::SceneContext::ISceneContextService;

namespace {

int CountEvents(GameHarness& game, const std::string& name) {
    auto& reporter =
        dynamic_cast<engine::platform::MemoryAnalyticsReporter&>(game.Resolve<engine::platform::AnalyticsReporter>());
    return static_cast<int>(std::count_if(reporter.Events().begin(), reporter.Events().end(),
                                          [&](const auto& e) { return e.name == name; }));
}

} // namespace

TEST(Level01Solution, TheRecordedTouchesNailACrateAndCarryTheBuilderIntoTheOpenDoor) {
    std::string error;
    auto recording = engine::input::InputRecordingFormat::Load(TAMBLOR_CONTENT_DIR "/replays/Level01.jsonl", error);
    ASSERT_TRUE(recording) << error;
    const uint64_t lastFrame = recording->back().frame;
    EXPECT_TRUE(std::all_of(recording->begin(), recording->end(), [](const auto& e) {
        return e.event.type == SDL_FINGERDOWN || e.event.type == SDL_FINGERUP || e.event.type == SDL_FINGERMOTION;
    })) << "a phone's touches only";

    engine::render::NullRenderer renderer(1920, 1080); // the camera and canvas of the headless game
    GameHarness game;
    game.world.AddSystem<engine::render::RenderSystem>(engine::SystemOrder::Render, renderer);
    ASSERT_TRUE(game.Start());
    game.world.AddSystem<engine::input::InputReplay>(
        engine::input::InputReplay::ORDER, *game.world.GetSystem<engine::input::InputSystem>(), std::move(*recording));
    auto& context = game.Resolve<ISceneContextService>();
    auto won = [&] { return context.WinLoseTracker() && context.WinLoseTracker()->WinCount() > 0; };
    ASSERT_TRUE(game.Until([&] { return won() || game.world.GetTime().FrameCount() > lastFrame + 600; }, 4000));
    ASSERT_EQ(game.SceneName(), "Level01");
    ASSERT_TRUE(won());
    game.Frames(30); // nothing after the win changes the outcome

    // The blueprint is full, the door shows it, and the builder stands in it.
    auto* tracker = game.world.ActiveScene().Find("LevelLogic")->GetComponent<GameProcess::PlacementTracker>();
    ASSERT_EQ(tracker->TargetObjectsData.Count(), 2u);
    for (const auto& [id, entry] : tracker->TargetObjectsData) EXPECT_TRUE(entry.InPlace) << "position " << id;
    auto* door = game.world.ActiveScene().Find("Map/Props/ExitDoor")->GetComponent<engine::animation::Animator>();
    EXPECT_TRUE(door->GetBool(engine::animation::StringToHash("ExitAvalible")));
    EXPECT_TRUE(context.WinLoseTracker()->PlayerOnExit());

    // The level's one nail was spent, on the crate that needed it.
    GameProcess::LevelBalance* balance = context.LevelBalance();
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->MaxNailsPerLevel(), 1);
    EXPECT_EQ(balance->NailsCount(), 0);
    ASSERT_EQ(balance->LastNailedObject().size(), 1u);
    EXPECT_EQ(balance->LastNailedObject()[0]->GetNode().Name(), "BlueCrate0");

    // Reported once, time frozen, the win window up.
    EXPECT_EQ(CountEvents(game, "level_completed"), 1);
    EXPECT_EQ(CountEvents(game, "box_nailed_in_place"), 1);
    EXPECT_EQ(game.world.GetTime().TimeScale(), 0.0f);
    EXPECT_NE(game.UiWindow("WinWindow"), nullptr);

    // The stored record: the coins and the reward, and Level01 won.
    auto stored = game.Stored("PlayerProgress");
    ASSERT_TRUE(stored);
    const auto record = nlohmann::json::parse(*stored, nullptr, false);
    ASSERT_TRUE(record.is_object()) << *stored;
    const auto& level = record["LevelProgress"];
    // The three coins the first turn carries the builder over, and the reward.
    constexpr int COINS_ON_THE_WAY = 3;
    EXPECT_EQ(level["_coinsCollected"], COINS_ON_THE_WAY + balance->LevelReward());
    EXPECT_EQ(level["_unlockedLevel"], 2); // SceneID Level01
    EXPECT_EQ(game.Resolve<Tamblor::Code::Infrastructure::Services::ProjectData::IProjectDataService>().GetCoins(),
              COINS_ON_THE_WAY + balance->LevelReward());
    // And the level selection knows it is won.
    using Tamblor::Code::Infrastructure::Services::LevelResults::ILevelResultsService;
    const auto result =
        game.Resolve<ILevelResultsService>().Result(Tamblor::Code::Infrastructure::Data::SceneID::Level01);
    EXPECT_TRUE(result.Won);
    EXPECT_EQ(result.BestStars, 3) << "the door's cup holds all three";
}

TEST(Level01Solution, TheTouchRecordingReplaysToTheSamePosesEveryRun) {
    auto run = [] {
        std::string error;
        auto recording = engine::input::InputRecordingFormat::Load(TAMBLOR_CONTENT_DIR "/replays/Level01.jsonl", error);
        EXPECT_TRUE(recording) << error;
        if (!recording) return std::vector<float>{};
        engine::render::NullRenderer renderer(1920, 1080);
        GameHarness game;
        game.world.AddSystem<engine::render::RenderSystem>(engine::SystemOrder::Render, renderer);
        EXPECT_TRUE(game.Start());
        game.world.AddSystem<engine::input::InputReplay>(engine::input::InputReplay::ORDER,
                                                         *game.world.GetSystem<engine::input::InputSystem>(),
                                                         std::move(*recording));
        game.Frames(1300);
        std::vector<float> poses;
        for (const char* parent : {"Map/Crates", "Map/Characters"})
            if (engine::Node* n = game.world.ActiveScene().Find(parent))
                for (auto& child : n->Children())
                    poses.insert(poses.end(), {child->Position().x, child->Position().y, child->Rotation()});
        return poses;
    };
    const std::vector<float> first = run();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(run(), first);
}
