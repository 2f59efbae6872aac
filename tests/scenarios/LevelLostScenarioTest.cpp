// A level lost through the real game: a hammer falls on the builder in his test room; the lose window
// comes GAME_OVER_DELAY of game time later, and only then is time frozen and the lose sound started.
#include "game/Runtime/Player/BuilderRoom.h"

#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"
#include "Code/UI/Windows/WinLose/LoseWindow.h"
#include "Code/Runtime/Systems/GameProcess/WinLoseTracker.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/MemoryAnalyticsReporter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace buildertest;
using Runtime::Systems::GameProcess::WinLoseTracker;

namespace {

struct LostLevel : BuilderRoom {
    // With TAMBLOR_SHOT_DIR set, the lose moment is drawn for a look at it.
    void SetUp() override {
        if (const char* dir = std::getenv("TAMBLOR_SHOT_DIR")) {
            // Kept to the end of the run: the game's art lives on it until the fixture is gone.
            static std::unique_ptr<engine::render::SdlRenderer> renderer;
            std::string error;
            if (!renderer) renderer = engine::render::SdlRenderer::CreateOffscreen(1920, 1080, error);
            if (renderer) renderer->Fonts().SetFontFile(TAMBLOR_GENERATED_DIR "/fonts/DejaVuSans-Bold.ttf");
            if (renderer) {
                _shotDir = dir;
                world.AddSystem<engine::render::RenderSystem>(engine::SystemOrder::Render, *renderer);
            }
        }
        BuilderRoom::SetUp();
    }
    void Shoot(const std::string& name) {
        auto* render = world.GetSystem<engine::render::RenderSystem>();
        std::string error;
        if (render && !_shotDir.empty()) {
            EXPECT_TRUE(engine::render::RunFramesAndScreenshot(world, *render, 1, _shotDir + "/" + name, error))
                << error;
        }
    }
    engine::Node* LoseWindow() {
        engine::Node* root =
            game->ProjectContainer().Resolve<Infrastructure::Services::UIFactory::IUIFactory>().GetUIRoot();
        auto* window = root ? root->GetComponentInChildren<Tamblor::Code::UI::Windows::WinLose::LoseWindow>() : nullptr;
        return window ? &window->GetNode() : nullptr;
    }
    size_t Playing(const char* eventPath) {
        return world.GetSystem<engine::audio::AudioSystem>()->Engine().PlayingCount(eventPath);
    }
    int Reported(const std::string& name) {
        auto& reporter = dynamic_cast<engine::platform::MemoryAnalyticsReporter&>(
            game->ProjectContainer().Resolve<engine::platform::AnalyticsReporter>());
        return static_cast<int>(std::count_if(reporter.Events().begin(), reporter.Events().end(),
                                              [&](const auto& e) { return e.name == name; }));
    }

private:
    std::string _shotDir;
};

} // namespace

TEST_F(LostLevel, AFallingHammerKillsTheBuilderAndTheLoseWindowFollowsAfterTheDelayWithTimeFrozen) {
    double diedAt = -1;
    Player()->GetKillableObject()->OnObjectKilled.Subscribe(
        &diedAt, [&](Infrastructure::Data::DeathReason) { diedAt = world.GetTime().TimeSinceStart(); });
    ASSERT_NE(Make("Level/Hammer", {Body().Position().x, STANDING_Y + 0.6f + 4.0f}), nullptr);

    ASSERT_TRUE(Until([&] { return diedAt >= 0; }, 200)) << "the hammer killed him";
    EXPECT_EQ(Reported("level_failed"), 1);
    // The world goes on until the window: game time runs, the window and the sound wait.
    double lastRunning = diedAt;
    ASSERT_TRUE(Until(
        [&] {
            if (LoseWindow()) return true;
            EXPECT_EQ(world.GetTime().TimeScale(), 1.0f);
            EXPECT_EQ(Playing("event:/UI/Lose"), 0u);
            lastRunning = world.GetTime().TimeSinceStart();
            return false;
        },
        200));
    const double openedAt = world.GetTime().TimeSinceStart();
    const double step = world.GetTime().FixedDeltaTime();
    EXPECT_NEAR(openedAt - diedAt, WinLoseTracker::GAME_OVER_DELAY, step + 1e-6);
    EXPECT_LT(lastRunning - diedAt, WinLoseTracker::GAME_OVER_DELAY);

    EXPECT_EQ(world.GetTime().TimeScale(), 0.0f);
    EXPECT_GE(Playing("event:/UI/Lose"), 1u);
    Shoot("lose.png");
    // Frozen: nothing moves any more.
    const engine::Vec2 builderAt = Body().Position();
    RunFrames(30);
    EXPECT_EQ(world.GetTime().TimeSinceStart(), openedAt);
    EXPECT_LT((Body().Position() - builderAt).Length(), 1e-5f);
    EXPECT_EQ(Context().WinLoseTracker()->WinCount(), 0);
    EXPECT_EQ(Reported("level_failed"), 1);
}
