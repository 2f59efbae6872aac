// The level's HUD, pause and settings played through the real game with synthetic device events.
#include "support/GameHarness.h"
#include "support/LevelUi.h"

#include "Code/Infrastructure/Services/Accessibility/AccessibilityService.h"
#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"
#include "Code/Infrastructure/Services/SaveLoadService/SaveLoadService.h"
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Infrastructure/Services/SceneLoaderService/SceneLoader.h"
#include "Code/Infrastructure/Services/Sound/ISoundService.h"
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"
#include "Code/Infrastructure/StateMachine/States/GameLoopState.h"
#include "Code/Runtime/Environment/MapRotator.h"
#include "Code/UI/Components/HandednessLayout.h"
#include "Code/UI/Components/PlayerHUD.h"
#include "Code/UI/Components/SettingSwitch.h"
#include "Code/UI/Windows/PauseMenu/PauseMenuWindow.h"
#include "Code/Infrastructure/Services/StaticData/IStaticDataService.h"
#include "Code/Runtime/Components/NailingComponent.h"
#include "Code/Runtime/Player/PlayerCharacter.h"
#include "Code/Runtime/Components/ObjectNailComponent.h"
#include "Code/Runtime/Systems/GameProcess/LevelBalance.h"
#include "Code/UI/Windows/Settings/SensitivitySettings.h"
#include "Code/UI/Windows/Settings/SettingsWindow.h"
#include "Input/PlayerInput.h"

#include "engine/audio/AudioEmitter.h"
#include "engine/tween/TweenSystem.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace Tamblor::Code::Infrastructure;
using testing_support::GameHarness;
using testing_support::HarnessScreen;
using testing_support::LevelUi;
namespace Pause = Tamblor::Code::UI::Windows::PauseMenu;
namespace Settings = Tamblor::Code::UI::Windows::Settings;
using Services::Accessibility::AccessibilityService;
using Services::SaveLoadService::SaveLoadService;

namespace {

/// The member names of a stored record, in order: its format without its values.
std::vector<std::string> MemberNames(const std::string& json) {
    // Collects names at every depth into one flat list: {"a":{"b":1}} gives a, b. It expects
    // compact text, with the colon directly after the name and no escaped quotes inside strings.
    std::vector<std::string> names;
    for (size_t at = json.find('"'); at != std::string::npos; at = json.find('"', at + 1)) {
        const size_t end = json.find('"', at + 1);
        if (end == std::string::npos) break;
        // A colon after the closing quote marks a member name; a string value is followed by a
        // comma or a brace and is passed over.
        if (end + 1 < json.size() && json[end + 1] == ':') names.push_back(json.substr(at + 1, end - at - 1));
        // Continues from the closing quote, so the next search finds the opening quote of the
        // following string. Without this step the closing quote would be taken for an opening one
        // and the text between strings read as names.
        at = end;
    }
    return names;
}

} // namespace

// Two loops are watched, since they belong to different owners: an emitter registered with the
// sound service and the rotator's own sound instance. Both must be playing before the pause, or
// their silence afterwards would prove nothing.
TEST(HudScenario, EscapeFreezesTheLevelAndItsSoundsAndEscapeAgainLetsItGo) {
    GameHarness game;
    LevelUi hud{game};
    hud.PlayLevel01();
    auto& sound = game.Resolve<Services::Sound::ISoundService>();
    // An in-game loop, as the crates' and characters' sounds are.
    engine::Node* loopNode = game.world.CreateNode("TestLoop", hud.Find("Map"));
    engine::audio::AudioEmitter* loop = sound.InitializeEventEmitter(sound.SoundEvents().Ambience(), *loopNode);
    ASSERT_NE(loop, nullptr);
    // Registered before the pause, because the level's emitters are what the pause is expected to
    // stop and the second Escape to start again.
    sound.AddLevelEmitter(loop);
    loop->Play();
    ASSERT_TRUE(loop->IsPlaying());

    // Start a turn, so the rotation loop plays when the pause comes.
    game.Input().KeyDown(SDL_SCANCODE_RIGHT);
    game.Frames(3);
    game.Input().KeyUp(SDL_SCANCODE_RIGHT);
    auto* rotator = hud.Context().MapRotator();
    ASSERT_NE(rotator, nullptr);
    game.Frame();
    // Still playing a frame after the key went up, so the stop seen later comes from the pause and
    // not from the released key.
    ASSERT_EQ(rotator->RotationInstance().GetPlaybackState(), engine::audio::PlaybackState::Playing);

    hud.Key(SDL_SCANCODE_ESCAPE);
    ASSERT_NE(hud.Window<Pause::PauseMenuWindow>(), nullptr);
    EXPECT_EQ(hud.TimeScale(), 0.0f);
    EXPECT_FALSE(hud.MovementOn());
    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_EQ(rotator->RotationInstance().GetPlaybackState(), engine::audio::PlaybackState::Stopped)
        << "the rotation loop must not play on under the pause";
    // Taken once the pause is in force. Any drift in the following second, even the rest of the
    // turn already begun, would show against these values.
    const float angle = rotator->GetNode().Rotation();
    const auto poses = hud.Poses();
    game.Seconds(1);
    EXPECT_EQ(rotator->GetNode().Rotation(), angle) << "the frozen level does not turn";
    EXPECT_EQ(hud.Poses(), poses);

    hud.Key(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(hud.Windows().empty());
    EXPECT_EQ(hud.TimeScale(), 1.0f);
    EXPECT_TRUE(hud.MovementOn());
    EXPECT_TRUE(loop->IsPlaying());
}

// Follows the pointer's way through the pause: HUD button, window, resume button. The end state
// must be the one the Escape key gives, with time running and movement on, since both ways have to
// undo the same freeze.
TEST(HudScenario, PauseButtonClicksOpensThePauseWindowAndItsResumeButtonUnfreezesLikeTheKey) {
    GameHarness game;
    LevelUi hud{game};
    hud.PlayLevel01();
    game.Click(hud.HudNode("PauseButton"));
    game.Frame();
    auto& audio = game.world.GetSystem<engine::audio::AudioSystem>()->Engine();
    // Looked at after a single frame, while the short interface sounds are still playing. The
    // window itself is looked for one frame later.
    EXPECT_GE(audio.PlayingCount("event:/UI/ButtonHover"), 1u) << "the pointer came onto the button";
    EXPECT_GE(audio.PlayingCount("event:/UI/ButtonClick"), 1u);
    game.Frame();
    auto* pause = hud.Window<Pause::PauseMenuWindow>();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(hud.TimeScale(), 0.0f);
    engine::Node* resume = pause->GetNode().Find("SafeArea/Panel/Resume");
    ASSERT_NE(resume, nullptr);
    game.Frames(20); // the pop-in plays on real time
    game.Click(*resume);
    game.Frames(2);
    EXPECT_TRUE(hud.Windows().empty());
    EXPECT_EQ(hud.TimeScale(), 1.0f);
    EXPECT_TRUE(hud.MovementOn()) << "resuming from the window gives the controls back, as the key does";
}

// Both cases send the same pause notification; only the loss of focus also makes the input let go
// of its keys. Each must open one pause window and store the record, and coming back must not
// resume play by itself.
TEST(HudScenario, LosingTheFocusOrGoingToTheBackgroundPausesTheLevelAndWritesTheRecord) {
    struct Case {
        const char* name;
        bool background;
    } cases[] = {{"focus lost", false}, {"background", true}};
    for (const Case& c : cases) {
        GameHarness game;
        LevelUi hud{game};
        hud.PlayLevel01();
        // A change only in memory: the pause must write it.
        game.Resolve<Services::SaveLoadService::IPersistentProgressService>().Progress()->LevelProgress.SetBattleNumber(
            7);
        // Shows that the 7 is in memory alone. If it were already stored, finding it after the
        // pause would not prove that the pause wrote it.
        ASSERT_EQ(game.Stored(SaveLoadService::PROGRESS_KEY)->find("\"_battleNumber\":7"), std::string::npos);
        // What the application shell does with the device's event: input lets go, the world is told.
        if (!c.background) game.Input().FocusLost();
        game.world.NotifyApplicationPause(true);
        game.Frame();
        EXPECT_NE(hud.Window<Pause::PauseMenuWindow>(), nullptr) << c.name;
        EXPECT_EQ(hud.TimeScale(), 0.0f) << c.name;
        EXPECT_NE(game.Stored(SaveLoadService::PROGRESS_KEY)->find("\"_battleNumber\":7"), std::string::npos) << c.name;

        // Away for a while, then back: still paused, nothing moved.
        const auto poses = hud.Poses();
        game.Seconds(2);
        // The return is announced as well, yet the window stays and the poses hold: leaving the
        // pause is up to the player.
        game.world.NotifyApplicationPause(false);
        game.Frames(30);
        EXPECT_NE(hud.Window<Pause::PauseMenuWindow>(), nullptr) << c.name;
        EXPECT_EQ(hud.Poses(), poses) << c.name;
        EXPECT_EQ(hud.Windows().size(), 1u) << c.name << ": one pause window, not one per notification";
    }
}

// Here the notification comes before the level plays. No return notification follows, so the level
// has to start unpaused by itself once GameLoopState is reached, with no window and time at full
// speed.
TEST(HudScenario, FocusLossDuringTheLoadingScreenDoesNotLeaveAFrozenLevelBehind) {
    GameHarness game;
    LevelUi hud{game};
    ASSERT_TRUE(game.Start());
    game.Frames(5); // fading in, before the level plays
    game.Input().FocusLost();
    game.world.NotifyApplicationPause(true);
    game.Frame();
    ASSERT_TRUE(game.Until([&] { return game.InState<StateMachine::States::GameLoopState>(); }));
    game.Frame();
    EXPECT_TRUE(hud.Windows().empty());
    EXPECT_EQ(hud.TimeScale(), 1.0f);
}

// Two games run one after the other on a single preference store. The first changes one volume and
// one comfort switch through the settings window; the second must show both in its controls and in
// their effects.
TEST(HudScenario, VolumeAndComfortSettingsSurviveARestartOfTheGameAndTheRecordKeepsItsFormat) {
    engine::platform::MemoryPreferenceStore device; // outlives both runs
    {
        // The enclosing block destroys this game before the second is built, so the second can
        // learn of the changes only from the device store.
        GameHarness game(device);
        LevelUi hud{game};
        hud.PlayLevel01();
        // Copied before anything is changed, to compare the member names later. Values may differ,
        // but names and their order may not.
        const std::string before = *game.Stored(SaveLoadService::PROGRESS_KEY);
        game.Click(hud.HudNode("SettingsButton"));
        game.Frames(20);
        auto* settings = hud.Window<Settings::SettingsWindow>();
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(hud.TimeScale(), 1.0f) << "the settings window does not freeze the level";

        // Drag the music slider to a quarter of its track.
        engine::Node* music = settings->GetNode().Find("SafeArea/Panel/Sound/MusicSlider");
        ASSERT_NE(music, nullptr);
        auto* slider = music->GetComponent<engine::ui::Slider>();
        // The drag begins at the right end of the track, so it has to start from full volume for
        // the press to land on the handle.
        ASSERT_FLOAT_EQ(slider->Value(), 1.0f);
        const auto* rect = music->GetComponent<engine::ui::RectTransform>();
        auto* canvas = music->GetComponentInParent<engine::ui::Canvas>();
        // Two units inside the right edge, so that the point still falls on the slider.
        const engine::Vec2 right = canvas->UiToScreen(music->TransformPoint({rect->Rect().Max().x - 2, 0}));
        // A point on the track is its left edge plus a share of its width: a track from -200 to
        // 200 would give -100. The canvas then turns it into screen coordinates, which is what the
        // mouse events use.
        const engine::Vec2 quarter =
            canvas->UiToScreen(music->TransformPoint({rect->Rect().x + rect->Rect().w * 0.25f, 0}));
        game.Input().MouseMove(right);
        game.Input().MouseButton(right, true);
        // Press, move and release each get a frame of their own, so the slider sees a drag and not
        // a single jump.
        game.Frame();
        game.Input().MouseMove(quarter);
        game.Frame();
        game.Input().MouseButton(quarter, false);
        game.Frame();
        EXPECT_NEAR(slider->Value(), 0.25f, 0.02f);

        engine::Node* leftHanded = settings->GetNode().Find("SafeArea/Panel/Comfort/LeftHandedSwitch");
        ASSERT_NE(leftHanded, nullptr);
        game.Click(*leftHanded);
        game.Frame();
        EXPECT_TRUE(leftHanded->GetComponent<Tamblor::Code::UI::Components::SettingSwitch>()->IsOn());
        auto* layout = hud.Find("HUD")->GetComponent<Tamblor::Code::UI::Components::HandednessLayout>();
        EXPECT_TRUE(layout->IsMirrored()) << "the HUD turns round at once";

        const std::string after = *game.Stored(SaveLoadService::PROGRESS_KEY);
        // Only the first decimal is compared, because the drag is exact to about 0.02: 0.23 and
        // 0.27 both begin with 0.2.
        EXPECT_NE(after.find("\"musicVolume\":0.2"), std::string::npos) << after;
        // The comfort switches live under their own key; the record has exactly its old members.
        EXPECT_EQ(MemberNames(after), MemberNames(before));
        EXPECT_EQ(after.find("leftHanded"), std::string::npos);
        ASSERT_TRUE(game.Stored(AccessibilityService::SETTINGS_KEY));
    }
    GameHarness game(device);
    LevelUi hud{game};
    hud.PlayLevel01();
    game.Click(hud.HudNode("SettingsButton"));
    game.Frames(20);
    auto* settings = hud.Window<Settings::SettingsWindow>();
    ASSERT_NE(settings, nullptr);
    auto* music = settings->GetNode().Find("SafeArea/Panel/Sound/MusicSlider")->GetComponent<engine::ui::Slider>();
    EXPECT_NEAR(music->Value(), 0.25f, 0.02f);
    // The slider could show the stored value while the sound plays at another, so the channel's
    // own volume is asked too.
    EXPECT_NEAR(game.Resolve<Services::Sound::ISoundService>().GetVolume(Services::Sound::VolumeType::Music_Channel),
                0.25f, 0.02f);
    EXPECT_TRUE(settings->GetNode()
                    .Find("SafeArea/Panel/Comfort/LeftHandedSwitch")
                    ->GetComponent<Tamblor::Code::UI::Components::SettingSwitch>()
                    ->IsOn());
    EXPECT_TRUE(hud.Find("HUD")->GetComponent<Tamblor::Code::UI::Components::HandednessLayout>()->IsMirrored());
    // Mirrored: the pause button sits at the top-left now.
    const engine::Vec2 pause = game.ScreenCentre(hud.HudNode("PauseButton"));
    // Screen y grows downward, so two small coordinates mean the top-left corner.
    EXPECT_LT(pause.x, 300.0f);
    EXPECT_LT(pause.y, 300.0f);
}

// Changing the reach alters the balance data while a level is in play. Closing the window must
// pass the new value to the wheel without starting the level's nail count or its list of nailed
// objects afresh.
TEST(HudScenario, ClosingTheSettingsGivesTheWheelItsNewReachAndKeepsTheNailsAndTheNailedCrates) {
    // Declared before the game so that it is destroyed after it; the game is built on this
    // content's path.
    testing_support::HudRoomContent room;
    GameHarness game(room.Path());
    LevelUi hud{game};
    hud.PlayHudRoom();
    game.Seconds(1);
    using Tamblor::Code::Runtime::Components::ObjectNailComponent;
    ObjectNailComponent* crate = nullptr;
    // Without a break, the last crate that can be nailed is the one used. Any of them would do, as
    // long as the same pointer is compared at the end.
    for (auto& child : hud.Find("Map/Crates")->Children())
        if (auto* c = child->GetComponent<ObjectNailComponent>(); c && c->CanInteract()) crate = c;
    ASSERT_NE(crate, nullptr);
    crate->TryNailing();
    game.Seconds(0.5f);
    auto* balance = hud.Context().LevelBalance();
    // Counted after the nailing, so a refill on closing the settings would show as a higher
    // number.
    const int nails = balance->NailsCount();
    ASSERT_EQ(balance->LastNailedObject().size(), 1u);

    game.Click(hud.HudNode("SettingsButton"));
    game.Frames(20);
    auto* settings = hud.Window<Settings::SettingsWindow>();
    ASSERT_NE(settings, nullptr);
    auto* reach = settings->GetNode().Find("SafeArea/Panel/Sensitivity")->GetComponent<Settings::SensitivitySettings>();
    auto& data = game.Resolve<Services::StaticData::IStaticDataService>();
    // The reach is whole: truncated toward zero.
    struct Case {
        float value;
        int stored;
    } cases[] = {{12.7f, 12}, {-3.5f, -3}, {57.0f, 57}};
    // -3.5 has to become -3, where rounding down would give -4. The value 57 comes last because it
    // is the one still set when the window closes, and the wheel is checked against it.
    for (const Case& c : cases) {
        reach->UpdateRaycastPadding(c.value);
        EXPECT_EQ(data.GetBalanceStaticData().RotatorRaycastPadding(), c.stored) << c.value;
    }
    game.Click(*settings->GetNode().Find("SafeArea/Panel/Close"));
    game.Frames(2);
    EXPECT_TRUE(hud.Windows().empty());
    auto* wheel = hud.Find("RotationWheel/Wheel")->GetComponent<engine::ui::Image>();
    // The sign turns over on the way: a reach of 57 is a padding of -57, since negative padding
    // widens the area that takes touches.
    EXPECT_EQ(wheel->raycastPadding.left, -57.0f) << "the wheel catches touches 57 units beyond its image";
    EXPECT_EQ(balance->NailsCount(), nails) << "closing the settings is no free refill";
    ASSERT_EQ(balance->LastNailedObject().size(), 1u) << "the puller can still undo the nailing";
    EXPECT_EQ(balance->LastNailedObject()[0], crate);
}

// Runs each stored text through a whole game: what it sets at the start, how fast a window pops
// in, and what is left on the device after the next change.
TEST(HudScenario, TheStoredComfortSwitchesHoldInTheLevelAndABrokenRecordFallsBackWithoutBeingLost) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        bool haptics;
        bool reducedMotion;
        // True where the stored text cannot be taken as it is. A warning must then name the
        // settings key, and the text must turn up unchanged under UNREADABLE_KEY.
        bool keptAside;
    } cases[] = {
        {"nothing stored", std::nullopt, true, false, false},
        {"vibration off", R"({"haptics":false,"reducedMotion":true,"leftHanded":false})", false, true, false},
        {"not JSON", "{haptics", true, false, true},
        {"a member of the wrong kind", R"({"haptics":"no","reducedMotion":true})", true, true, true},
    };
    // Fallback works member by member. Text that is no JSON gives all the defaults, vibration on
    // and full motion, but a wrong haptics value costs only that member: reducedMotion true beside
    // it still counts.
    for (const Case& c : cases) {
        engine::platform::MemoryPreferenceStore device;
        // With nothing to store the key stays absent, which must not be taken for a broken record
        // and so gives no warning.
        if (c.stored) device.Set(AccessibilityService::SETTINGS_KEY, *c.stored);
        GameHarness game(device);
        LevelUi hud{game};
        hud.PlayLevel01();
        auto& haptics = game.Resolve<engine::platform::Haptics>();
        // The wheel switches vibration on when it is made, unless the player turned it off.
        EXPECT_EQ(haptics.IsEnabled(), c.haptics) << c.name;
        auto& comfort = game.Resolve<Services::Accessibility::IAccessibilityService>();
        EXPECT_EQ(comfort.Settings().reducedMotion, c.reducedMotion) << c.name;
        // Compared with the flag and not just expected, so a readable or absent record that raises
        // a warning fails as well.
        EXPECT_EQ(game.log.Contains(engine::LogLevel::Warning, AccessibilityService::SETTINGS_KEY), c.keptAside)
            << c.name;
        // Windows pop in; with less motion the pop-in is over within a few frames.
        hud.Key(SDL_SCANCODE_ESCAPE);
        engine::Node* panel = hud.Window<Pause::PauseMenuWindow>()->GetNode().Find("SafeArea/Panel");
        game.Frames(4);
        // Four frames tell the two speeds apart: the short pop-in has reached exactly 1.0, the
        // normal one is still on its way. A normal pop-in that ended within four frames would fail
        // this check.
        EXPECT_EQ(panel->LocalScale().x == 1.0f, c.reducedMotion) << c.name;
        hud.Key(SDL_SCANCODE_ESCAPE);
        // None of the cases starts with leftHanded on, so this is a real change and makes the
        // service write. The write replaces a broken record, which is why the kept copy is looked
        // for afterwards.
        comfort.SetLeftHanded(true); // a change writes the record whole
        EXPECT_EQ(device.Get(AccessibilityService::UNREADABLE_KEY).has_value(), c.keptAside) << c.name;
        if (c.keptAside) {
            EXPECT_EQ(*device.Get(AccessibilityService::UNREADABLE_KEY), *c.stored) << c.name;
        }
        // Compared as exact text: all three members in this order, including those the stored
        // record lacked.
        const std::string expected = std::string("{\"haptics\":") + (c.haptics ? "true" : "false") +
                                     ",\"reducedMotion\":" + (c.reducedMotion ? "true" : "false") +
                                     ",\"leftHanded\":true}";
        EXPECT_EQ(device.Get(AccessibilityService::SETTINGS_KEY).value_or(""), expected) << c.name;
    }
}

// Repeats the request on every frame, as play does, and watches the number of active tweens. Fades
// that piled up would still end at the right alpha, so checking alpha alone would miss them.
TEST(HudScenario, TheNailHintFadesInWhileACrateIsInReachAndOutWhenItIsNot) {
    GameHarness game;
    LevelUi hud{game};
    hud.PlayLevel01();
    auto* playerHud = hud.Context().PlayerHUD();
    ASSERT_NE(playerHud, nullptr);
    auto* hint = hud.HudNode("NailHint").GetComponent<engine::ui::CanvasGroup>();
    ASSERT_NE(hint, nullptr);
    // The builder's own nailing probe would answer "no crate" every step; the test plays it instead.
    auto* probe = hud.Context().PlayerCharacter()->GetComponent<Tamblor::Code::Runtime::Components::NailingComponent>();
    ASSERT_NE(probe, nullptr);
    // Left on, it would ask for the hint to be hidden between the test's own calls, and the
    // fade-in would not get through.
    probe->SetEnabled(false);
    auto& tweens = engine::tween::Tweens(game.world);
    // Asked every physics step, as the nailing component does: one fade at a time.
    const size_t before = tweens.ActiveCount();
    for (int i = 0; i < 10; ++i) {
        playerHud->SetNailUI(true);
        // Measured against the count taken beforehand, so tweens already running elsewhere in the
        // level do not matter; the hint may add one at most.
        EXPECT_LE(tweens.ActiveCount(), before + 1) << i;
        game.Frame();
    }
    EXPECT_GT(hint->alpha, 0.0f);
    // Together with the ten frames above, this gives the fade-in 40 frames to end at exactly 1.
    // Asking again must not start it over, or it would not arrive.
    for (int i = 0; i < 30; ++i) {
        playerHud->SetNailUI(true);
        game.Frame();
    }
    EXPECT_FLOAT_EQ(hint->alpha, 1.0f);
    playerHud->SetNailUI(true);
    game.Frame();
    playerHud->SetNailUI(false); // walking away cancels the fade-in still running
    for (int i = 0; i < 40; ++i) {
        playerHud->SetNailUI(false);
        // The limit is the same as for fading in: a fade-out running beside a leftover fade-in
        // would make two.
        EXPECT_LE(tweens.ActiveCount(), before + 1) << i;
        game.Frame();
    }
    EXPECT_FLOAT_EQ(hint->alpha, 0.0f);
}
