// Every event record, handed to the real game's analytics handler: the event name, its own parameters
// in order, then the five base parameters, as the platform reporter receives them.
#include "support/GameHarness.h"

#include "Code/Infrastructure/Services/Analytics/AnalyticsSwitch.h"
#include "Code/Infrastructure/Services/Analytics/IAnalyticsEventHandler.h"
#include "Code/Infrastructure/Services/Analytics/IAnalyticsSwitch.h"
#include "Code/Infrastructure/Services/Analytics/ILevelDataService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <sstream>

using namespace Tamblor::Code;
using namespace Tamblor::Code::Infrastructure::Services::Analytics;
using Infrastructure::Data::DeathReason;
using Infrastructure::Data::TutorialState;
using Params = std::vector<std::pair<std::string, std::string>>;

namespace {

// One row of the table: a way to send an event and the parameters it must arrive with. Rows are
// not independent, because a fixture runs them one after another against the same game, so level
// data changed by one row is still there for the next.
struct Case {
    std::string name;
    // Takes the level data as well as the handler, so a row can move the attempt number before it
    // builds its event.
    std::function<void(IAnalyticsEventHandler&, ILevelDataService&)> send;
    Params own; // the event's own parameters, in the order sent
};

// The order of the rows matters. The first level_failed row raises the attempt number from 1 to 4,
// and the two after it expect battle_number 4 without raising it themselves. Moving, removing or
// running them alone would break those expectations.
std::vector<Case> Cases() {
    namespace GP = Runtime::Systems::GameProcess;
    namespace RC = Runtime::Components;
    return {
        {"first_session", [](auto& h, auto&) { h.Handle(SessionStartedEvent(1)); }, {{"session_number", "1"}}},
        {"start_game",
         [](auto& h, auto&) { h.Handle(GameLoadedEvent(3, 8192)); },
         {{"session_number", "3"}, {"ram", "8192"}}},
        {"playtime_min",
         [](auto& h, auto&) { h.Handle(PlaytimeMinutesEvent(2, 5, 65, 58)); },
         {{"session_number", "2"}, {"minute", "5"}, {"cumulative_minute", "65"}, {"fps", "58"}}},
        {"level_start",
         [](auto& h, auto&) { h.Handle(LevelStartedEvent(4, 7, true)); },
         {{"level_number", "4"}, {"level_count", "7"}, {"level_random", "True"}}},
        {"level_start",
         [](auto& h, auto&) { h.Handle(LevelStartedEvent(-2, 0, false)); },
         {{"level_number", "-2"}, {"level_count", "0"}, {"level_random", "False"}}},
        // Starting at attempt 1: two restarts and a death, each counted before the event is built.
        {"level_failed",
         [](auto& h, ILevelDataService& d) {
             // The event below is built from a time, a reason, session 2 and level 3, with no
             // attempt number. The expected battle_number therefore comes from the level data: 1
             // plus three updates gives 4.
             for (int i = 0; i < 3; ++i) d.UpdateLevelBattleNumber();
             h.Handle(GP::LevelFailedEvent("0:07", DeathReason::HeavyTool, 2, 3));
         },
         {{"battle_number", "4"},
          {"execution_time", "0:07"},
          {"killed_by", "HeavyTool"},
          {"session_number", "2"},
          {"level", "3"}}},
        {"level_failed",
         [](auto& h, auto&) { h.Handle(GP::LevelFailedEvent("1:30", DeathReason::Enemy, 2, 3)); },
         {{"battle_number", "4"},
          {"execution_time", "1:30"},
          {"killed_by", "Enemy"},
          {"session_number", "2"},
          {"level", "3"}}},
        {"level_failed",
         [](auto& h, auto&) { h.Handle(GP::LevelFailedEvent("0:01", DeathReason::Falling, 2, 3)); },
         {{"battle_number", "4"},
          {"execution_time", "0:01"},
          {"killed_by", "Falling"},
          {"session_number", "2"},
          {"level", "3"}}},
        // The constructor takes the level before the session number.
        {"level_completed",
         [](auto& h, auto&) { h.Handle(GP::LevelCompletedEvent("12:35", 2, 4, /*level*/ 6, /*session*/ 9), false); },
         {{"execution_time", "12:35"},
          {"stars_collected", "2"},
          {"session_number", "9"},
          {"battle_number", "4"},
          {"level", "6"},
          {"used_skip", "False"}}},
        {"level_completed",
         [](auto& h, auto&) { h.Handle(GP::LevelCompletedEvent("0:03", 0, 5, 6, 9), true); },
         {{"execution_time", "0:03"},
          {"stars_collected", "0"},
          {"session_number", "9"},
          {"battle_number", "5"},
          {"level", "6"},
          {"used_skip", "True"}}},
        {"star_collected", [](auto& h, auto&) { h.Handle(GP::StarCollectedEvent(3)); }, {{"star_number", "3"}}},
        {"box_nailed_in_place",
         [](auto& h, auto&) { h.Handle(RC::BoxInPlaceEvent("Crate (Red)")); },
         {{"box_name", "Crate (Red)"}}},
        {"tutorial_state_activated",
         [](auto& h, auto&) { h.Handle(Runtime::Tutorial::TutorialEvent(TutorialState::Started)); },
         {{"current_state", "Started"}}},
        {"tutorial_state_activated",
         [](auto& h, auto&) { h.Handle(Runtime::Tutorial::TutorialEvent(TutorialState::Step3)); },
         {{"current_state", "Step3"}}},
        {"tutorial_state_activated",
         [](auto& h, auto&) { h.Handle(Runtime::Tutorial::TutorialEvent(TutorialState::Finished)); },
         {{"current_state", "Finished"}}},
        // The window's object name goes unchanged here, suffix and capitals included.
        {"app_closed",
         [](auto& h, auto&) { h.Handle(AppClosedEvent(2, 3, "SettingsWindow(Clone)")); },
         {{"session_number", "2"}, {"level", "3"}, {"window", "SettingsWindow(Clone)"}}},
        {"nail_removed",
         [](auto& h, auto&) { h.Handle(RC::NailRemovedEvent(2, 1, "0:42", "RedCrate")); },
         {{"session_number", "2"}, {"nailed_boxes", "1"}, {"level_time", "0:42"}, {"box_name", "RedCrate"}}},
        {"window_opened",
         [](auto& h, auto&) { h.Handle(Windows::WindowOpenedEvent(2, "SettingsWindow(Clone)")); },
         {{"session_number", "2"}, {"window_name", "settingswindow"}}},
        {"window_closed",
         [](auto& h, auto&) { h.Handle(Windows::WindowClosedEvent(2, "PauseWindow")); },
         {{"session_number", "2"}, {"window_name", "pausewindow"}}},
    };
}

// The keys of the last "Send event" log entry, in the order it lists them.
std::vector<std::string> LoggedKeyOrder(const engine::LogCapture& log, const std::string& name) {
    // Stays empty when no entry matches, so a comparison with the expected keys then fails instead
    // of passing unnoticed.
    std::vector<std::string> keys;
    for (const engine::LogEntry& e : log.Entries()) {
        // Searching backwards from position 0 can match only at the start of the text, so this is
        // a prefix test. The quotes around the name keep one event from matching another whose
        // name merely begins the same way.
        if (e.text.rfind("Send event: \"" + name + "\" with parameters:", 0) != 0) continue;
        // The log is not cleared between rows, and names such as level_start are sent more than
        // once. Dropping the keys of an earlier match leaves those of the latest one.
        keys.clear();
        std::istringstream lines(e.text);
        std::string line;
        // Discards the heading line. Each line after it gives its key as the text before the first
        // separator, so a value that contains the separator does no harm.
        std::getline(lines, line);
        while (std::getline(lines, line)) keys.push_back(line.substr(0, line.find(" - \"")));
    }
    return keys;
}

// Gives each test a started game whose boot is already over, with nothing reported or logged yet.
// The clock is set before the start, so the boot already runs at the fixed time that the expected
// Date is written from.
struct AnalyticsEvents : ::testing::Test {
    testing_support::GameHarness game;
    void SetUp() override {
        // 2026-03-03 07:05:09 UTC
        game.Clock().Set(engine::platform::UtcClock::TimePoint(std::chrono::seconds(1772521509)));
        // A fatal failure here makes the framework skip the test body, so no test runs on a game
        // that did not start.
        ASSERT_TRUE(game.Start());
        game.Frame(); // the boot: the record exists, session 1
        // Whatever the boot reported or logged is dropped, so the tests can count events and log
        // entries from zero.
        game.Analytics().Clear();
        game.log.Clear();
    }
    IAnalyticsEventHandler& Handler() { return game.Resolve<IAnalyticsEventHandler>(); }
    ILevelDataService& LevelData() { return game.Resolve<ILevelDataService>(); }
};

} // namespace

// Runs each row through the handler and checks it twice: the reporter's entry gives names and
// values, and the log text gives the order.
TEST_F(AnalyticsEvents, EveryEventHasItsNameItsParametersInOrderAndTheFiveBaseParametersAfterThem) {
    // The expected ProfileID is read from the running game instead of being written out, so its
    // form is checked separately on the next line.
    const std::string profile = game.Resolve<engine::platform::DeviceInfo>().DeviceId();
    ASSERT_TRUE(engine::platform::DeviceInfo::IsValidDeviceId(profile));
    for (const Case& c : Cases()) {
        // Several rows share a name, so the first value is added to tell them apart, as in
        // "level_start 4" and "level_start -2". The empty check guards front(), which needs at
        // least one element.
        SCOPED_TRACE(c.name + " " + (c.own.empty() ? "" : c.own.front().second));
        game.Analytics().Clear();
        c.send(Handler(), LevelData());
        // Fatal on purpose, because front() below needs an entry to exist.
        ASSERT_EQ(game.Analytics().Events().size(), 1u);
        const auto& sent = game.Analytics().Events().front();
        EXPECT_EQ(sent.name, c.name);

        // Own parameters go first and the base ones are appended, which is the order the log must
        // show.
        Params expected = c.own;
        // Base values describe the running game, not the event. A level_failed row thus carries
        // session_number 2 and level 3 next to SessionNumber 1 and Level 1; the keys differ in
        // spelling, so neither replaces the other. The seconds of the clock, 07:05:09, do not
        // appear in Date.
        for (const auto& base : Params{{"ProfileID", profile},
                                       {"Date", "07:05 03 March, 2026"},
                                       {"SessionNumber", "1"},
                                       {"Level", "1"},
                                       {"SceneName", game.SceneName()}})
            expected.push_back(base);
        // The reporter's parameters are compared as a map, which sorts by key, so this line proves
        // the content but says nothing about order.
        EXPECT_EQ(sent.parameters, (std::map<std::string, std::string>(expected.begin(), expected.end())));
        std::vector<std::string> order;
        for (const auto& [key, value] : expected) order.push_back(key);
        EXPECT_EQ(LoggedKeyOrder(game.log, c.name), order);
    }
    // An empty scene name would match itself in every row above, so it is ruled out here.
    EXPECT_FALSE(game.SceneName().empty());
}

// The switch must silence events sent by hand as well as those the game raises by itself.
TEST_F(AnalyticsEvents, SwitchedOffNothingIsSentAndTheChoiceIsStoredUnderItsOwnKey) {
    auto& analyticsSwitch = game.Resolve<IAnalyticsSwitch>();
    EXPECT_TRUE(analyticsSwitch.IsAnalyticsEnabled()) << "on by default";
    analyticsSwitch.SetAnalyticsEnabled(false);
    EXPECT_EQ(game.Preferences().Get("AnalyticsEnabled"), "Off");
    for (const Case& c : Cases()) c.send(Handler(), LevelData());
    // With analytics on, a pause reports app_closed and a full minute of play reports
    // playtime_min. Both triggers are pulled here, with 61 seconds to get past the minute.
    game.world.NotifyApplicationPause(true);
    game.Seconds(61);
    EXPECT_TRUE(game.Analytics().Events().empty());
    EXPECT_EQ(game.log.Count(engine::LogLevel::Information, "Send event"), 0u);
    EXPECT_EQ(game.Stored("PlayerProgress")->find("Analytics"), std::string::npos) << "not in the progress record";

    // Turning it back on works at once on the same game. The count of exactly one also shows that
    // events refused while it was off are not kept and sent later.
    analyticsSwitch.SetAnalyticsEnabled(true);
    EXPECT_EQ(game.Preferences().Get("AnalyticsEnabled"), "On");
    Handler().Handle(Runtime::Systems::GameProcess::StarCollectedEvent(1));
    EXPECT_EQ(game.Analytics().Events().size(), 1u);
}

TEST(AnalyticsSwitch, ReadsTheStoredChoiceAndErrsOnTheSideOfSendingNothing) {
    struct Case {
        std::optional<std::string> stored;
        bool enabled;
        bool warned;
    };
    // Nothing stored means enabled, without a warning. The stored words are matched exactly, so
    // lower-case "off" is not recognised: it disables sending and is warned about.
    const std::vector<Case> cases = {{std::nullopt, true, false},
                                     {"On", true, false},
                                     {"Off", false, false},
                                     {"off", false, true},
                                     {"", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(nothing)"));
        engine::platform::MemoryPreferenceStore store;
        // Left unset for the first row, so that a missing key is tested and not a blank value.
        if (c.stored) store.Set("AnalyticsEnabled", *c.stored);
        // Capturing starts before the switch is built, so a warning is caught whether the
        // constructor or the query raises it.
        engine::LogCapture log;
        AnalyticsSwitch analyticsSwitch(store);
        EXPECT_EQ(analyticsSwitch.IsAnalyticsEnabled(), c.enabled);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "AnalyticsEnabled"), c.warned ? 1u : 0u);
        EXPECT_EQ(store.Get("AnalyticsEnabled"), c.stored) << "reading never rewrites the choice";
    }
}
