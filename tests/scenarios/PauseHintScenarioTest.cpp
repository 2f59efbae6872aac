// The pause window's hint on real levels: played part of the way by the level's own solution, the
// hint shows the solution's next move (an arrow over the wheel, or a nail marker where the crate is
// tapped) and takes its price in coins; without the coins it takes nothing and shows nothing. The
// pictures are left in generated/screenshots/hint_LevelNN.png.
#include "support/GameHarness.h"
#include "support/LevelUi.h"

#include "Code/Infrastructure/Services/Accessibility/IAccessibilityService.h"
#include "Code/Infrastructure/Services/ProjectData/IProjectDataService.h"
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Infrastructure/Services/StaticData/IStaticDataService.h"
#include "Code/Runtime/Systems/Hints/SolutionMoves.h"
#include "Code/UI/Components/BoostersHUD.h"
#include "Code/UI/Windows/PauseMenu/PauseMenuWindow.h"

#include "engine/input/InputRecording.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

using Tamblor::Code::Infrastructure::Services::ProjectData::IProjectDataService;
using Tamblor::Code::Infrastructure::Services::StaticData::IStaticDataService;
using Tamblor::Code::UI::Windows::PauseMenu::PauseMenuWindow;
using testing_support::GameHarness;
using testing_support::HarnessScreen;
using testing_support::LevelUi;
using Kind = Tamblor::Code::Runtime::Systems::Hints::SolutionMove::Kind;

namespace {

struct HintCase {
    const char* level;
    int movesPlayed; // drags and taps of the solution played before the pause
    Kind shown;
    const char* node; // what the hint view shows
    bool leftHanded = false;
    const char* tag = ""; // tells two cases of one level apart
    std::string Name() const { return std::string(level) + tag + (leftHanded ? "_LeftHanded" : ""); }
};

// The pixel at the centre of a node as drawn in a picture: the hint's yellow, or not.
bool DrawnYellowAt(const std::string& picture, const engine::Vec2& at) {
    SDL_Surface* loaded = IMG_Load(picture.c_str());
    if (!loaded) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    bool yellow = false;
    // The arrow glyph is a ring: look for its yellow anywhere in a small square around the centre.
    for (int dy = -60; dy <= 60 && !yellow; dy += 4)
        for (int dx = -60; dx <= 60 && !yellow; dx += 4) {
            const int x = static_cast<int>(at.x) + dx, y = static_cast<int>(at.y) + dy;
            if (x < 0 || y < 0 || x >= s->w || y >= s->h) continue;
            const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            yellow = p[0] > 200 && p[1] > 160 && p[2] < 130;
        }
    SDL_FreeSurface(s);
    return yellow;
}

// The solution's events up to the end of its `moves`-th drag or tap.
std::vector<engine::input::RecordedEvent> FirstMoves(const std::vector<engine::input::RecordedEvent>& all, int moves) {
    std::vector<engine::input::RecordedEvent> out;
    for (const auto& e : all) {
        if (moves == 0) break;
        out.push_back(e);
        if (e.event.type == SDL_FINGERUP) --moves;
    }
    return out;
}

class PauseHint : public testing::TestWithParam<HintCase> {};

} // namespace

TEST_P(PauseHint, ShowsTheSolutionsNextMoveForItsPrice) {
    const HintCase& c = GetParam();
    if (!std::filesystem::exists(std::string(TAMBLOR_GENERATED_DIR) + "/art/atlas.json"))
        GTEST_SKIP() << "art not built";
    std::string error;
    auto recording = engine::input::InputRecordingFormat::Load(
        std::string(TAMBLOR_CONTENT_DIR) + "/replays/" + c.level + ".jsonl", error);
    ASSERT_TRUE(recording) << error;
    const auto moves = Tamblor::Code::Runtime::Systems::Hints::ReadSolutionMoves(*recording);
    ASSERT_GT(moves.size(), static_cast<size_t>(c.movesPlayed));
    const auto& expected = moves[static_cast<size_t>(c.movesPlayed)];
    ASSERT_EQ(expected.kind, c.shown) << c.level << "'s solution changed: pick another move to show";

    GameHarness game(HarnessScreen{}); // the 1920 x 1080 screen the solutions touch
    LevelUi hud{game};
    game.Game().SetStartLevel(c.level);
    ASSERT_TRUE(game.Start());
    if (c.leftHanded)
        game.Resolve<Tamblor::Code::Infrastructure::Services::Accessibility::IAccessibilityService>().SetLeftHanded(
            true);
    auto played = FirstMoves(*recording, c.movesPlayed);
    const uint64_t until = played.empty() ? 0 : played.back().frame + 200; // the crates come to rest
    game.world.AddSystem<engine::input::InputReplay>(
        engine::input::InputReplay::ORDER, *game.world.GetSystem<engine::input::InputSystem>(), std::move(played));
    hud.WaitUntilPlaying();
    game.Until([&] { return game.world.GetTime().FrameCount() >= until; }, static_cast<int>(until) + 10);

    auto& wallet = game.Resolve<IProjectDataService>();
    const int32_t cost = game.Resolve<IStaticDataService>().GetBalanceStaticData().HintCost();
    ASSERT_GT(cost, 0);
    wallet.AddCoins(cost + 1 - wallet.GetCoins());
    hud.Key(SDL_SCANCODE_ESCAPE);
    game.Frames(20); // the pop-in plays on real time
    auto* pause = hud.Window<PauseMenuWindow>();
    ASSERT_NE(pause, nullptr);
    engine::Node* button = pause->GetNode().Find("SafeArea/Panel/HintButton");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->GetComponent<engine::ui::Button>()->interactable);
    game.Click(*button);
    game.Frames(2);

    EXPECT_EQ(wallet.GetCoins(), 1) << "the hint costs " << cost;
    engine::Node* view = pause->GetNode().Find("SafeArea/HintView");
    ASSERT_TRUE(view->IsActiveSelf());
    EXPECT_FALSE(pause->GetNode().Find("SafeArea/Panel")->IsActiveSelf());
    engine::Node* marker = pause->GetNode().Find("Marker");
    const bool marked = c.shown == Kind::Tap || c.shown == Kind::Pull;
    EXPECT_EQ(marker->IsActiveSelf(), marked);
    for (const char* name : {"Clockwise", "CounterClockwise"})
        EXPECT_EQ(view->Find(name)->IsActiveSelf(), std::string(name) == c.node) << name;
    engine::Node* shown = marked ? marker : view->Find(c.node);
    if (c.shown == Kind::Tap) {
        const auto* rect = shown->GetComponent<engine::ui::RectTransform>();
        EXPECT_NEAR(rect->anchoredPosition.x, (expected.x - 0.5f) * 1920, 0.1);
        EXPECT_NEAR(rect->anchoredPosition.y, (0.5f - expected.y) * 1080, 0.1);
    }
    if (c.shown == Kind::Pull) { // over the puller's button, wherever the layout puts it
        auto* boosters =
            game.Resolve<Tamblor::Code::Infrastructure::Services::SceneContext::ISceneContextService>().BoostersHUD();
        ASSERT_NE(boosters, nullptr);
        const engine::Vec2 puller = game.ScreenCentre(boosters->PullingButton()->GetNode());
        const engine::Vec2 at = game.ScreenCentre(*shown);
        EXPECT_NEAR(at.x, puller.x, 1);
        EXPECT_NEAR(at.y, puller.y, 1);
    }
    if (c.shown == Kind::Turn) { // over the wheel, on the side the layout puts it
        EXPECT_EQ(game.ScreenCentre(*shown).x < 1920 / 2, c.leftHanded);
    }
    const std::string shots = std::string(TAMBLOR_GENERATED_DIR) + "/screenshots";
    std::filesystem::create_directories(shots);
    const std::string picture = shots + "/hint_" + c.Name() + ".png";
    ASSERT_TRUE(game.Screenshot(picture));
    EXPECT_TRUE(DrawnYellowAt(picture, game.ScreenCentre(*shown))) << "the hint is drawn at its place in " << picture;

    // Back in the level from the hint view.
    game.Click(*view->Find("Resume"));
    game.Frames(2);
    EXPECT_TRUE(hud.Windows().empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, PauseHint,
                         testing::Values(HintCase{"Level02", 0, Kind::Turn, "Clockwise"},
                                         HintCase{"Level02", 0, Kind::Turn, "Clockwise", true},
                                         HintCase{"Level03", 1, Kind::Turn, "CounterClockwise"},
                                         HintCase{"Level04", 1, Kind::Tap, "Marker"},
                                         HintCase{"Level15", 3, Kind::Pull, "Marker"},
                                         // After the pull the level has counted it: the next nail is shown.
                                         HintCase{"Level15", 4, Kind::Tap, "Marker", false, "_AfterThePull"}),
                         [](const testing::TestParamInfo<HintCase>& p) { return p.param.Name(); });

TEST(PauseHintScenario, WithoutTheCoinsTheHintTakesNothingAndShowsNothing) {
    GameHarness game;
    LevelUi hud{game};
    game.Game().SetStartLevel("Level02");
    ASSERT_TRUE(game.Start());
    hud.WaitUntilPlaying();
    auto& wallet = game.Resolve<IProjectDataService>();
    const int32_t cost = game.Resolve<IStaticDataService>().GetBalanceStaticData().HintCost();
    wallet.RemoveCoins(wallet.GetCoins());
    wallet.AddCoins(cost - 1);
    hud.Key(SDL_SCANCODE_ESCAPE);
    auto* pause = hud.Window<PauseMenuWindow>();
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(pause->GetNode().Find("SafeArea/Panel/HintButton")->GetComponent<engine::ui::Button>()->interactable);
    pause->ShowHint(); // as a key's submit would, past the greyed button
    EXPECT_EQ(wallet.GetCoins(), cost - 1);
    EXPECT_FALSE(pause->GetNode().Find("SafeArea/HintView")->IsActiveSelf());
}

TEST(PauseHintScenario, TheTutorialLevelOffersNoHintOfItsOwnRecording) {
    GameHarness game;
    LevelUi hud{game};
    hud.PlayLevel01();
    auto& wallet = game.Resolve<IProjectDataService>();
    wallet.AddCoins(10);
    hud.Key(SDL_SCANCODE_ESCAPE);
    auto* pause = hud.Window<PauseMenuWindow>();
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(pause->GetNode().Find("SafeArea/Panel/HintButton")->IsActiveSelf());
    const int32_t coins = wallet.GetCoins();
    pause->ShowHint();
    EXPECT_EQ(wallet.GetCoins(), coins);
    EXPECT_FALSE(pause->GetNode().Find("SafeArea/HintView")->IsActiveSelf());
}
