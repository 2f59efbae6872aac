// The analytics switch of the settings window, through the real game on one device across two runs.
#include "support/GameHarness.h"
#include "support/LevelUi.h"

#include "Code/UI/Components/SettingSwitch.h"
#include "Code/UI/Windows/Settings/SettingsWindow.h"

#include <gtest/gtest.h>

using Tamblor::Code::UI::Components::SettingSwitch;
using testing_support::GameHarness;
using testing_support::LevelUi;
namespace Settings = Tamblor::Code::UI::Windows::Settings;

namespace {

// Opens the settings from the HUD, so a level must be in play. Twenty frames pass before the
// window is looked up. The result is null when the window did not open or holds no such switch,
// and callers assert on it.
SettingSwitch* OpenSettingsSwitch(GameHarness& game, LevelUi& hud) {
    game.Click(hud.HudNode("SettingsButton"));
    game.Frames(20);
    auto* settings = hud.Window<Settings::SettingsWindow>();
    if (!settings) return nullptr;
    engine::Node* node = settings->GetNode().Find("SafeArea/Panel/Analytics/AnalyticsSwitch");
    return node ? node->GetComponent<SettingSwitch>() : nullptr;
}

} // namespace

TEST(AnalyticsSettingScenario, TheSwitchTurnsAnalyticsOffAtOnceAndTheNextRunSendsNothing) {
    engine::platform::MemoryPreferenceStore device; // outlives both runs
    {
        // The inner block ends the first game completely before the second starts, so only the
        // device's store carries over.
        GameHarness game(device);
        LevelUi hud{game};
        hud.PlayLevel01();
        SettingSwitch* analytics = OpenSettingsSwitch(game, hud);
        ASSERT_NE(analytics, nullptr);
        EXPECT_TRUE(analytics->IsOn()) << "on by default";
        // Events did arrive before the switch was touched, so the later silence is the switch's
        // doing.
        EXPECT_FALSE(game.Analytics().Events().empty());
        game.Click(analytics->GetNode());
        game.Frame();
        EXPECT_FALSE(analytics->IsOn());
        EXPECT_EQ(device.Get("AnalyticsEnabled"), "Off");
        // The first letter is left out so that both "Analytics" and "analytics" would be found.
        EXPECT_EQ(game.Stored("PlayerProgress")->find("nalytics"), std::string::npos) << "not in the progress record";
        // Counted after switching off; closing the window and pausing must leave this number as it
        // is.
        const size_t sent = game.Analytics().Events().size();
        game.Click(hud.Window<Settings::SettingsWindow>()->CloseButton()->GetNode());
        game.Frames(5);
        game.world.NotifyApplicationPause(true);
        EXPECT_EQ(game.Analytics().Events().size(), sent) << "the window's close and the pause are not reported";
    }
    GameHarness game(device);
    LevelUi hud{game};
    hud.PlayLevel01();
    EXPECT_TRUE(game.Analytics().Events().empty()) << "a whole run without a single event";
    SettingSwitch* analytics = OpenSettingsSwitch(game, hud);
    ASSERT_NE(analytics, nullptr);
    EXPECT_FALSE(analytics->IsOn()) << "the switch shows the stored choice";
    game.Click(analytics->GetNode());
    game.Frame();
    EXPECT_EQ(device.Get("AnalyticsEnabled"), "On");
    game.Click(hud.Window<Settings::SettingsWindow>()->CloseButton()->GetNode());
    game.Frames(5);
    game.world.NotifyApplicationPause(true);
    // Switched on again, events flow: the window's close, then the pause.
    const auto& events = game.Analytics().Events();
    // Exactly two, because the settings window was opened while analytics were still off and its
    // opening was therefore not reported.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "window_closed");
    EXPECT_EQ(events[0].parameters.at("window_name"), "settings");
    EXPECT_EQ(events[1].name, "app_closed");
    EXPECT_EQ(events[1].parameters.at("window"), "Level01") << "no window left open";
}
