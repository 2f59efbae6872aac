// Every window of a level drawn over Level01 on a 16:9 screen and on a 19.5:9 phone with a notch: the
// pictures are left in the build tree (generated/screenshots/level_*.png) and checked on their pixels.
#include "support/GameHarness.h"

#include "Code/Infrastructure/Data/WindowID.h"
#include "Code/Infrastructure/Services/Accessibility/IAccessibilityService.h"
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"
#include "Code/Runtime/Components/KillableObjectComponent.h"
#include "Code/Runtime/Components/ObjectNailComponent.h"
#include "support/LevelUi.h"
#include "Code/Runtime/Player/PlayerCharacter.h"
#include "Code/Runtime/Systems/GameProcess/CollectablesTracker.h"
#include "Code/Runtime/Systems/GameProcess/WinLoseTracker.h"
#include "Code/Infrastructure/StateMachine/States/GameLoopState.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace Tamblor::Code::Infrastructure;
using testing_support::GameHarness;
using testing_support::HarnessScreen;

namespace {

// Runs the real game in a harness, saves frames as PNG files, and loads them back to read single
// pixels. Layout is checked on live UI nodes instead, through ScreenRect, which turns node corners
// into pixels that can be held against the safe area. The parameterised test walks one game
// through the HUD, the left-handed switch and then the windows in turn, so each step has to leave
// the UI as the next one expects it. Two further tests use a smaller screen and no pictures: one
// reads the camera's view height while the map is turned, the other taps a crate with and without
// a window over it.
const std::string SHOTS = std::string(TAMBLOR_GENERATED_DIR) + "/screenshots";

struct Screen {
    const char* name;
    // Used as the test's name suffix, where GoogleTest takes only letters, digits and underscores.
    // The dot in "19.5x9" is fine in a file name such as level_19.5x9_hud.png but not there, hence
    // two fields.
    const char* testName;
    HarnessScreen screen;
};

// Owns the converted surface until the end of its scope. A file that cannot be loaded leaves
// surface null, so callers assert on it before they call At, which checks neither the pointer nor
// the coordinates.
struct Picture {
    SDL_Surface* surface = nullptr;
    explicit Picture(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            // RGBA32 fixes the byte order in memory as red, green, blue, alpha on any machine,
            // whatever format the PNG was loaded in. At relies on this when it reads p[0] to p[3].
            surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() {
        if (surface) SDL_FreeSurface(surface);
    }
    SDL_Color At(int x, int y) const {
        // Rows are stepped by pitch, not by width times 4, because a surface may pad its rows.
        const auto* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

// All three channels must be dark: (10, 10, 40) does not count as black.
bool IsBlack(SDL_Color c) { return c.r < 30 && c.g < 30 && c.b < 30; }

/// The screen rectangle (pixels, y down) of a UI node: left, top, right, bottom.
SDL_FRect ScreenRect(const engine::Node& node) {
    auto* rect = node.GetComponent<engine::ui::RectTransform>();
    auto* canvas = node.GetComponentInParent<engine::ui::Canvas>();
    // The node's y axis may run against the screen's, so Min need not land at the top left. Both
    // corners are converted first and sorted afterwards.
    const engine::Vec2 a = canvas->UiToScreen(node.TransformPoint(rect->Rect().Min()));
    const engine::Vec2 b = canvas->UiToScreen(node.TransformPoint(rect->Rect().Max()));
    // The w and h fields carry the right and bottom edges here, not a size. A width is therefore
    // r.w - r.x, as in the button check below.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

struct HudShots : ::testing::TestWithParam<Screen> {};

} // namespace

TEST_P(HudShots, EveryLevelWindowIsDrawnInsideTheSafeAreaOverTheLevelAndItsBackdrop) {
    const Screen& s = GetParam();
    if (!std::filesystem::exists(std::string(TAMBLOR_GENERATED_DIR) + "/art/atlas.json"))
        GTEST_SKIP() << "art not built";
    std::filesystem::create_directories(SHOTS);
    GameHarness game(s.screen);
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.Until([&] { return game.InState<StateMachine::States::GameLoopState>(); }));
    auto* loading =
        game.world.PersistentScene().Find("ProjectContext/LoadingScreen")->GetComponent<engine::ui::CanvasGroup>();
    // The loading screen fades out after the game loop state is reached, so waiting for the state
    // alone could leave it over the first picture.
    ASSERT_TRUE(game.Until([&] { return loading->alpha == 0; }, 600));

    const std::string prefix = SHOTS + "/level_" + s.name + "_";
    ASSERT_TRUE(game.Screenshot(prefix + "hud.png"));
    {
        Picture hud(prefix + "hud.png");
        ASSERT_TRUE(hud.surface);
        EXPECT_EQ(hud.surface->w, s.screen.width);
        // The bars beside the 16:9 picture show the backdrop, not black.
        const int bar = (s.screen.width - s.screen.height * 16 / 9) / 2;
        // On 1920x1080 the bar is 0 and there is nothing to sample. On 2340x1080 it is (2340 -
        // 1920) / 2 = 210, so the samples lie at x = 105 and x = 2235, the middle of each bar.
        if (bar > 4) {
            EXPECT_FALSE(IsBlack(hud.At(bar / 2, s.screen.height / 3)));
            EXPECT_FALSE(IsBlack(hud.At(s.screen.width - bar / 2, s.screen.height / 3)));
        }
        // The backdrop's crane stands beside the room, never behind it: the room is framed in the middle
        // square of the picture, so no crane paint may show there (it would poke out around the walls).
        const auto cranePaint = [&](int fromX, int toX) {
            // Counts samples whose channels each lie within 4 of the crane's colour. Only every
            // second pixel in x and y is read, so a count of 100 stands for roughly 400 pixels of
            // paint.
            int count = 0;
            for (int y = 0; y < s.screen.height; y += 2)
                for (int x = std::max(0, fromX); x < std::min(s.screen.width, toX); x += 2) {
                    const SDL_Color c = hud.At(x, y);
                    count += std::abs(c.r - 0xf6) < 5 && std::abs(c.g - 0xc6) < 5 && std::abs(c.b - 0x67) < 5;
                }
            return count;
        };
        // The square is as wide as the screen is high: x from 420 to 1500 at 1920x1080, and from
        // 630 to 1710 at 2340x1080.
        const int squareLeft = (s.screen.width - s.screen.height) / 2;
        EXPECT_GT(cranePaint(0, squareLeft), 100) << "the crane is drawn, beside the room";
        EXPECT_EQ(cranePaint(squareLeft, squareLeft + s.screen.height), 0) << "crane paint behind the room";
    }
    // Left-handed: the wheel and the boosters change sides, and the HUD with them.
    game.Resolve<Services::Accessibility::IAccessibilityService>().SetLeftHanded(true);
    // The setting is given one frame to reach the layout before the picture is taken and the
    // positions are read.
    game.Frame();
    ASSERT_TRUE(game.Screenshot(prefix + "hud_left_handed.png"));
    engine::Node* wheel = game.world.ActiveScene().Find("RotationWheel/Wheel");
    ASSERT_NE(wheel, nullptr);
    // This compares the right edge, so the whole wheel must be left of the middle. The check after
    // switching back uses the left edge for the same reason.
    EXPECT_LT(ScreenRect(*wheel).w, s.screen.width / 2.0f) << "the wheel is on the left";
    // The tutorial's hints beside the wheel go with it.
    if (engine::Node* hint = game.world.ActiveScene().Find("RotationWheel/Tutorial/RotateRight/Panel")) {
        EXPECT_LT(ScreenRect(*hint).w, s.screen.width / 2.0f) << "the wheel's hint follows it";
    }
    game.Resolve<Services::Accessibility::IAccessibilityService>().SetLeftHanded(false);
    game.Frame();
    EXPECT_GT(ScreenRect(*wheel).x, s.screen.width / 2.0f) << "and back on the right";

    // Every HUD control lies in the safe area and is a big enough target.
    const float safeLeft = s.screen.safeArea.w > 0 ? s.screen.safeArea.x : 0;
    const float safeRight = s.screen.safeArea.w > 0 ? s.screen.safeArea.x + s.screen.safeArea.w : float(s.screen.width);
    engine::Node* safe = game.world.ActiveScene().Find("HUD/SafeArea");
    ASSERT_NE(safe, nullptr);
    // Pixels per canvas unit. Dividing by it makes the button check independent of the resolution:
    // at a scale of 2, a button has to be 239 pixels wide to reach 119.5 units.
    const float scale = safe->GetComponentInParent<engine::ui::Canvas>()->ScaleFactor();
    for (auto& child : safe->Children()) {
        const SDL_FRect r = ScreenRect(*child);
        EXPECT_GE(r.x, safeLeft - 0.5f) << child->Name();
        EXPECT_LE(r.w, safeRight + 0.5f) << child->Name();
        if (child->GetComponent<engine::ui::Button>()) {
            EXPECT_GE((r.w - r.x) / scale, 119.5f) << child->Name();
            EXPECT_GE((r.h - r.y) / scale, 119.5f) << child->Name();
        }
    }

    auto& factory = game.Resolve<Services::UIFactory::IUIFactory>();
    auto& context = game.Resolve<Services::SceneContext::ISceneContextService>();
    for (auto id : {Data::WindowID::Pause, Data::WindowID::Settings, Data::WindowID::PurchaseNails,
                    Data::WindowID::PurchasePullers, Data::WindowID::Lose, Data::WindowID::Win}) {
        // Each round starts at normal speed, whatever the window before it did to the time scale.
        game.world.GetTime().SetTimeScale(1);
        // The end windows come the way the level opens them, with their texts filled in.
        if (id == Data::WindowID::Lose) {
            context.PlayerCharacter()
                ->GetComponent<Tamblor::Code::Runtime::Components::KillableObjectComponent>()
                ->KillObject(Data::DeathReason::HeavyTool);
            game.Seconds(1.5f);
        } else if (id == Data::WindowID::Win) {
            // The star is added before the win is declared, so that it is already counted when the
            // win window opens.
            context.CollectablesTracker()->AddStar();
            context.WinLoseTracker()->GameWin();
        } else {
            factory.CreateWindow(id);
        }
        engine::Node* root = factory.GetUIRoot();
        // Exactly one child proves that this window opened and that the previous one is gone, so
        // the front child is the window under test.
        ASSERT_TRUE(root && root->ChildCount() == 1) << Data::ToText(id);
        engine::Node* window = root->Children().front().get();
        game.Seconds(0.4f); // past the pop-in
        const std::string file = prefix + Data::ToText(id) + ".png";
        ASSERT_TRUE(game.Screenshot(file)) << file;
        engine::Node* panel = window->Find("SafeArea/Panel");
        ASSERT_NE(panel, nullptr);
        const SDL_FRect r = ScreenRect(*panel);
        EXPECT_GE(r.x, safeLeft - 0.5f) << file;
        EXPECT_LE(r.w, safeRight + 0.5f) << file;
        Picture picture(file);
        ASSERT_TRUE(picture.surface) << file;
        // The panel is drawn: its cream face inside the border, left of the title.
        const SDL_Color face = picture.At(int(r.x + 200 * scale), int(r.y + 110 * scale));
        EXPECT_GT(face.r, 220) << file;
        EXPECT_GT(face.g, 210) << file;
        // The root must be empty before the next round, which expects to find a single child
        // there.
        factory.ClearUIRoot();
        game.Frame();
    }
    EXPECT_EQ(game.log.Count(engine::LogLevel::Error, ""), 0u);
}

TEST(HudShotsReducedMotion, TheCameraHoldsOneFramingWhileTheLevelTurns) {
    if (!std::filesystem::exists(std::string(TAMBLOR_GENERATED_DIR) + "/art/atlas.json"))
        GTEST_SKIP() << "art not built";
    GameHarness game(HarnessScreen{960, 540, {}});
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.Until([&] { return game.InState<StateMachine::States::GameLoopState>(); }));
    game.Frames(2);
    auto& camera = game.world.GetSystem<engine::render::RenderSystem>()->GetCamera();
    engine::Node* map = game.world.ActiveScene().Find("Map");
    ASSERT_NE(map, nullptr);
    // Turns the map node directly, without the wheel, and lets two frames pass so that the camera
    // has reacted before its height is read.
    auto turnAndLook = [&](float angle) {
        map->SetRotation(angle);
        game.Frames(2);
        return camera.ViewHeight();
    };
    const float normal0 = turnAndLook(0), normal45 = turnAndLook(45);
    // A square turned by 45 degrees stands about 1.41 times as tall, so a camera that fits the map
    // has to show more.
    EXPECT_GT(normal45, normal0) << "normally the camera follows the turned map";
    game.Resolve<Services::Accessibility::IAccessibilityService>().SetReducedMotion(true);
    const float still0 = turnAndLook(0), still30 = turnAndLook(30), still45 = turnAndLook(45);
    // Exact equality is intended: with reduced motion the height may not shift at all between
    // angles.
    EXPECT_EQ(still0, still30);
    EXPECT_EQ(still0, still45);
    EXPECT_GE(still0, normal45) << "the one framing fits every angle";
}

// The first screen has an empty safe area and is checked against its full width. The phone's
// leaves 132 pixels free on the left, 44 on the right and 30 at the bottom.
INSTANTIATE_TEST_SUITE_P(
    Screens, HudShots,
    ::testing::Values(Screen{"16x9", "Wide16x9", {1920, 1080, {}}},
                      // A phone held landscape with the notch on the left.
                      Screen{"19.5x9", "Phone19x9", {2340, 1080, {132, 0, 2340 - 132 - 44, 1080 - 30}}}),
    [](const ::testing::TestParamInfo<Screen>& p) { return std::string(p.param.testName); });

TEST(HudShotsTaps, ATapOnAWindowOverACrateDoesNotNailTheCrate) {
    if (!std::filesystem::exists(std::string(TAMBLOR_GENERATED_DIR) + "/art/atlas.json"))
        GTEST_SKIP() << "art not built";
    // Declared before the game, so it is destroyed after it and its path outlives the run.
    testing_support::HudRoomContent room;
    GameHarness game(std::make_unique<engine::platform::MemoryPreferenceStore>(), room.Path(),
                     HarnessScreen{960, 540, {}});
    testing_support::LevelUi ui{game};
    ui.PlayHudRoom();
    game.Seconds(1);
    using Tamblor::Code::Runtime::Components::ObjectNailComponent;
    ObjectNailComponent* crate = nullptr;
    for (auto& child : ui.Find("Map/Crates")->Children())
        if (auto* c = child->GetComponent<ObjectNailComponent>(); c && c->CanInteract()) crate = c;
    ASSERT_NE(crate, nullptr);
    auto& camera = game.world.GetSystem<engine::render::RenderSystem>()->GetCamera();
    // Taken once, before the window opens, so that both taps hit the same point and only the
    // window differs between them.
    const engine::Vec2 at = camera.WorldToScreen(crate->GetNode().Position().XY());
    // Press and release fall in separate frames, so the game sees a finger go down and then lift.
    auto tap = [&] {
        game.Input().TouchDown(1, at);
        game.Frame();
        game.Input().TouchUp(1, at);
        game.Frame();
    };
    ui.Key(SDL_SCANCODE_ESCAPE);
    ASSERT_FALSE(ui.Windows().empty());
    tap();
    EXPECT_FALSE(crate->Nailed()) << "the pause window is in the way";
    EXPECT_EQ(ui.Windows().size(), 1u) << "and no purchase offer opened behind it";
    ui.Key(SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(ui.Windows().empty());
    // The counter-check: without it, a tap that missed the crate would also pass the first half.
    tap();
    EXPECT_TRUE(crate->Nailed()) << "the same tap with nothing in the way nails it";
}
