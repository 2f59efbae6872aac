// The real game, booted headless in-process, going from an empty store into its first level.
#include "support/GameHarness.h"

#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Runtime/Player/PlayerCharacter.h"
#include "Code/Infrastructure/Services/SceneLoaderService/SceneLoader.h"
#include "Code/Infrastructure/StateMachine/States/GameLoopState.h"
#include "Code/Infrastructure/StateMachine/States/LoadLevelState.h"
#include "Code/Runtime/Environment/MapRotator.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

using namespace Tamblor::Code::Infrastructure;
using testing_support::GameHarness;

namespace {

// Each test gets a freshly started game. The three pointers refer to nodes of the persistent
// scene, not of a level, so they can be used across level changes.
struct LevelFlow : ::testing::Test {
    GameHarness game;
    Services::SceneLoaderService::SceneLoader* loader = nullptr;
    engine::ui::CanvasGroup* screen = nullptr;
    engine::ui::Image* fader = nullptr;

    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the
        // pointers without checking them again.
        ASSERT_TRUE(game.Start());
        loader = game.world.PersistentScene()
                     .Find("ProjectContext/LoadingScreen")
                     ->GetComponent<Services::SceneLoaderService::SceneLoader>();
        ASSERT_NE(loader, nullptr);
        screen = loader->GetComponent<engine::ui::CanvasGroup>();
        fader =
            game.world.PersistentScene().Find("ProjectContext/LoadingScreen/Fader")->GetComponent<engine::ui::Image>();
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(fader, nullptr);
    }
    // Play begins while the loading screen still covers the level, so this being true does not
    // mean that the player can see anything yet.
    bool Playing() { return game.InState<StateMachine::States::GameLoopState>(); }
    Services::SceneContext::ISceneContextService& Context() {
        return game.Resolve<Services::SceneContext::ISceneContextService>();
    }
    /// Runs into the first level and on until its screen has faded out.
    void PlayLevel01() {
        ASSERT_TRUE(game.Until([&] { return Playing(); }));
        // Waits for both signs, since a screen that is fully transparent could still catch clicks
        // while its fader is a raycast target.
        ASSERT_TRUE(game.Until([&] { return screen->alpha == 0 && !fader->raycastTarget; }));
    }
};

} // namespace

// Records the frame at which each loading step is first seen and then compares those frames, so a
// change in fade lengths does not break the order checks.
TEST_F(LevelFlow, BootFadesInLoadsLevel01SpawnsEveryoneEntersPlayAndFadesOutAfterTheHold) {
    // Frame numbers of each step, asserted in order below.
    std::map<std::string, uint64_t> at;
    // Only the first frame at which a condition holds is kept. Later calls for the same step
    // change nothing, so a condition may stay true or come and go.
    auto mark = [&](const std::string& step, bool now) {
        if (now && !at.count(step)) at[step] = game.world.GetTime().FrameCount();
    };
    game.Frame(); // the boot runs before the first frame of its scene
    EXPECT_TRUE(game.log.Contains(engine::LogLevel::Information, "Loading scene Level01"));
    EXPECT_TRUE(fader->raycastTarget) << "input is blocked from the start of the fade";
    ASSERT_NE(loader->TutorialWindow(), nullptr) << "Level01 shows its tutorial card";
    EXPECT_FLOAT_EQ(loader->LoadingTime(), Services::SceneLoaderService::SceneLoader::TUTORIAL_LOADING_TIME);

    // The handle follows the card's node itself, while the loader's TutorialWindow shows only what
    // the loader still refers to. The two are recorded as separate steps.
    engine::Handle<engine::Node> card(loader->TutorialWindow());
    const bool done = game.Until([&] {
        mark("faded in", screen->alpha >= 1);
        mark("card lost", !card);
        mark("level loaded", game.SceneName() == "Level01");
        mark("playing", Playing());
        mark("card gone", at.count("playing") && !loader->TutorialWindow());
        // Alpha is also below 1 during the fade in, so this step counts only once play has begun.
        // The marks run from top to bottom, which lets a step build on one recorded in the same
        // frame.
        mark("fading out", at.count("playing") && screen->alpha < 1);
        mark("faded out", at.count("fading out") && screen->alpha == 0);
        return at.count("faded out") > 0;
    });
    ASSERT_TRUE(done);
    EXPECT_LT(at["faded in"], at["level loaded"]) << "the scene loads only once the screen covers it";
    EXPECT_EQ(at["level loaded"], at["playing"]) << "the level is set up in the frame it finished loading";
    EXPECT_LE(at["card gone"], at["fading out"]);
    EXPECT_GE(at["card lost"], at["playing"] + 4 * 60) << "the card stays up through the level change and the hold";
    // The hold is 4.5 s of real time (60 frames a second), give or take a frame.
    const double holdSeconds = (at["fading out"] - at["playing"]) / 60.0;
    // The tolerance is two frames' worth of time: a hold of 270 frames is exactly 4.5 s, and 269
    // or 271 also pass.
    EXPECT_NEAR(holdSeconds, 4.5, 2.0 / 60.0);
    EXPECT_FALSE(fader->raycastTarget);

    // Character and enemy live under the rotating level's characters parent, at z = 0.
    auto* rotator = Context().MapRotator();
    ASSERT_NE(rotator, nullptr);
    engine::Node* characters = rotator->CharactersParent();
    ASSERT_NE(characters, nullptr);
    ASSERT_NE(Context().PlayerCharacter(), nullptr);
    engine::Node* player = &Context().PlayerCharacter()->GetNode();
    EXPECT_EQ(player->Parent(), characters);
    EXPECT_EQ(player->Position().z, 0.0f);
    EXPECT_GE(characters->ChildCount(), 2u) << "the player and Level01's enemy";
    EXPECT_EQ(game.log.Count(engine::LogLevel::Error, ""), 0u);
}

TEST_F(LevelFlow, RestartReloadsByNameWithoutACardAndHoldsTheShortDelay) {
    PlayLevel01();
    engine::Handle<engine::Node> oldPlayer(&Context().PlayerCharacter()->GetNode());
    game.Resolve<StateMachine::IGameStateMachine>().Enter<StateMachine::States::LoadLevelState>();
    // Play must have been left at once; otherwise the wait below would be satisfied by the old
    // level and measure nothing.
    EXPECT_FALSE(Playing());
    EXPECT_EQ(loader->TutorialWindow(), nullptr);
    ASSERT_TRUE(game.Until([&] { return Playing(); }));
    EXPECT_EQ(game.SceneName(), "Level01");
    EXPECT_FALSE(oldPlayer) << "the old level went with its character";
    EXPECT_NE(Context().PlayerCharacter(), nullptr);
    const uint64_t playing = game.world.GetTime().FrameCount();
    ASSERT_TRUE(game.Until([&] { return screen->alpha < 1; }));
    const double holdSeconds = (game.world.GetTime().FrameCount() - playing) / 60.0;
    // The expected hold comes from the loader itself, so tuning the delay does not break this
    // line. The check after it keeps the delay under a second, well short of the hold with a card.
    EXPECT_NEAR(holdSeconds, loader->LoadingTime(), 2.0 / 60.0);
    EXPECT_LT(loader->LoadingTime(), 1.0f);
}

// Boot has already asked for Level01 when the test room is requested. The later request must
// decide which scene opens, and the card made for the first one must be destroyed.
TEST_F(LevelFlow, ASecondRequestDuringTheFadeInWinsAndTakesTheFirstCardAway) {
    game.Frame();
    engine::Handle<engine::Node> firstCard(loader->TutorialWindow());
    ASSERT_TRUE(firstCard);
    game.Frames(3); // still fading in
    // Guards the premise of the test: if the fade had already finished, the second request would
    // no longer arrive during it.
    ASSERT_LT(screen->alpha, 1.0f);
    game.Game().StartLevel("TestRoom");
    ASSERT_TRUE(game.Until([&] { return Playing(); }));
    EXPECT_EQ(game.SceneName(), "TestRoom");
    EXPECT_FALSE(firstCard) << "a card left behind would cover the level for good";
    // The one line comes from the boot request; the change of target must not announce Level01
    // again.
    EXPECT_EQ(game.log.Count(engine::LogLevel::Information, "Loading scene Level01"), 1u);
    // The test room has no enemy spawn points: the registry has none, and says so.
    EXPECT_TRUE(game.log.Contains(engine::LogLevel::Warning, "No available EnemySpawnPoints in sceneContextComponent"));
}

TEST_F(LevelFlow, TimeRunsAgainInTheNextLevelAfterAFrozenOne) {
    PlayLevel01();
    game.world.GetTime().SetTimeScale(0); // a won or lost level freezes time
    game.Resolve<StateMachine::IGameStateMachine>().Enter<StateMachine::States::LoadLevelState>();
    ASSERT_TRUE(game.Until([&] { return Playing(); }));
    // Read as soon as play begins, so the time scale must be restored by the level change itself
    // and not by the later fade out.
    EXPECT_EQ(game.world.GetTime().TimeScale(), 1.0f);
}

// The key goes down before the first frame and is never released, so one press covers both halves:
// no turning while the screen is opaque, and turning once it fades.
TEST_F(LevelFlow, KeysHeldBehindTheLoadingScreenDoNotTurnTheHiddenLevel) {
    game.Input().KeyDown(SDL_SCANCODE_RIGHT); // held from the first frame, through the card and the hold
    ASSERT_TRUE(game.Until([&] { return Playing(); }));
    engine::Node* map = Context().MapRotator() ? &Context().MapRotator()->GetNode() : nullptr;
    ASSERT_NE(map, nullptr);
    // The first frame below full alpha marks the end of the hold, so the exact zero below covers
    // the whole time the level was hidden.
    ASSERT_TRUE(game.Until([&] { return screen->alpha < 1; }));
    EXPECT_EQ(map->Rotation(), 0.0f) << "the level turned while the player could not see it";
    // Once the screen goes, the held key turns the level as usual.
    game.Seconds(1.0f);
    EXPECT_NE(map->Rotation(), 0.0f);
}
