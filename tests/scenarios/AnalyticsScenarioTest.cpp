// The real game from an empty store: boot, Level01 lost once (a heavy tool falls on the builder), the
// level restarted from the lose window and won by its shipped touch recording. The analytics log it
// writes, one JSON object a line, holds the run's events in order with their base parameters; with
// analytics switched off the same run writes nothing.
#include "support/TempFolder.h"
#include "support/AnalyticsLog.h"
#include "support/GameHarness.h"
#include "support/GameProcess.h"
#include "support/LevelUi.h"

#include "Code/Infrastructure/Services/Analytics/IAnalyticsSwitch.h"
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Infrastructure/StateMachine/States/GameLoopState.h"
#include "Code/Infrastructure/StateMachine/States/LoadLevelState.h"
#include "Code/Runtime/Components/KillableObjectComponent.h"
#include "Code/Runtime/Player/PlayerCharacter.h"
#include "Code/Runtime/Systems/GameProcess/LevelBalance.h"
#include "Code/Runtime/Systems/GameProcess/WinLoseTracker.h"
#include "Code/Infrastructure/Services/ProjectData/IProjectDataService.h"
#include "Code/Runtime/Components/ObjectNailComponent.h"
#include "Code/UI/Components/BoostersHUD.h"
#include "Code/UI/Windows/WinLose/LoseWindow.h"

#include "engine/input/InputRecording.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

using namespace Tamblor::Code;
using testing_support::GameHarness;
using testing_support::LoggedEvent;
namespace States = Infrastructure::StateMachine::States;

namespace {

// Plays the run; false (with the reason) when the game did not get through it.
::testing::AssertionResult LoseOnceThenWin(GameHarness& game, bool analyticsOn) {
    std::string error;
    auto recording = engine::input::InputRecordingFormat::Load(TAMBLOR_CONTENT_DIR "/replays/Level01.jsonl", error);
    if (!recording) return ::testing::AssertionFailure() << error;
    if (!game.Start()) return ::testing::AssertionFailure() << "no start";
    // Must come before the first event is sent, because the switched-off run expects that no log
    // file is ever created.
    if (!analyticsOn) game.Resolve<Infrastructure::Services::Analytics::IAnalyticsSwitch>().SetAnalyticsEnabled(false);
    auto& context = game.Resolve<Infrastructure::Services::SceneContext::ISceneContextService>();
    // Asks for both the scene and the state, since the scene's name alone does not tell that play
    // has begun.
    auto playing = [&] { return game.SceneName() == "Level01" && game.InState<States::GameLoopState>(); };
    if (!game.Until(playing)) return ::testing::AssertionFailure() << "Level01 never played";
    // The point from which the recorded touches are measured; the shift below is the distance from
    // here to the restart.
    const uint64_t firstPlay = game.world.GetTime().FrameCount();
    game.Seconds(6); // past the loading screen's hold

    auto* killable = context.PlayerCharacter()->GetComponent<Runtime::Components::KillableObjectComponent>();
    if (!killable) return ::testing::AssertionFailure() << "the builder cannot be killed";
    // This reason comes back in the log as the killed_by value of level_failed.
    killable->KillObject(Infrastructure::Data::DeathReason::HeavyTool);
    game.Seconds(2); // the lose window comes after 1.2 s of game time

    // The lose window's restart: the level loads again by name.
    game.Resolve<Infrastructure::StateMachine::IGameStateMachine>().Enter<States::LoadLevelState>();
    // Gives the state change a frame to take hold, so that the wait below does not take the
    // attempt just lost for the new one.
    game.Frame();
    if (!game.Until(playing)) return ::testing::AssertionFailure() << "the restart never played";
    // The recording was made from a boot; its touches keep their distance from the level's set-up.
    const uint64_t shift = game.world.GetTime().FrameCount() - firstPlay;
    // If the first play began at frame 100 and the restart at 700, the shift is 600, and a touch
    // recorded at frame 150 is played at 750, still 50 frames into the level.
    for (auto& e : *recording) e.frame += shift;
    // Read before the recording is moved into the replay system on the next statement; afterwards
    // it can no longer be relied on.
    const uint64_t lastFrame = recording->back().frame;
    game.world.AddSystem<engine::input::InputReplay>(
        engine::input::InputReplay::ORDER, *game.world.GetSystem<engine::input::InputSystem>(), std::move(*recording));
    // The tracker is checked for null first, so the question can be asked at any moment of the
    // wait.
    auto won = [&] { return context.WinLoseTracker() && context.WinLoseTracker()->WinCount() > 0; };
    // Stops at the win or 600 frames after the last touch, whichever comes first, so a replay that
    // misses does not run to the full limit. The second won() tells these two endings apart.
    if (!game.Until([&] { return won() || game.world.GetTime().FrameCount() > lastFrame + 600; }, 6000) || !won())
        return ::testing::AssertionFailure() << "Level01 was not won";
    // Time for the win window to open, so that its event comes before the pause ends the log.
    game.Frames(30);
    game.world.NotifyApplicationPause(true); // the player leaves the game
    return ::testing::AssertionSuccess();
}

// Copies the events that bear another name and keeps their order. Positions shift with each one
// dropped, so an index into the result does not fit the full log.
std::vector<LoggedEvent> Without(const std::vector<LoggedEvent>& events, const std::string& name) {
    std::vector<LoggedEvent> out;
    for (const LoggedEvent& e : events)
        if (e.name != name) out.push_back(e);
    return out;
}

} // namespace

TEST(AnalyticsScenario, BootLoseOnceThenWinLeavesTheEventsInOrderWithTheirBaseParameters) {
    testing_support::TempFolder folder;
    const auto file = folder.Path() / "analytics.jsonl";
    GameHarness game;
    engine::render::NullRenderer renderer(1920, 1080); // a camera, so the tap finds its crate
    game.world.AddSystem<engine::render::RenderSystem>(engine::SystemOrder::Render, renderer);
    // The exact time is 07:05:09 UTC. The Date parameter checked below shows hours and minutes
    // only, and the clock is set before the game starts so that the first event already has it.
    game.Clock().Set(engine::platform::UtcClock::TimePoint(std::chrono::seconds(1772521509))); // 2026-03-03 07:05
    game.WriteAnalyticsTo(file);
    ASSERT_TRUE(LoseOnceThenWin(game, true));

    // Read only after the run has paused the game, which adds app_closed as the last line.
    const std::vector<LoggedEvent> all = testing_support::ReadAnalyticsLog(file);
    // The run without its windows and the level's stars (checked on their own below).
    const std::vector<LoggedEvent> events =
        Without(Without(Without(all, "window_opened"), "window_closed"), "star_collected");
    const std::string T = "tutorial_state_activated";
    // The tutorial events come in groups: Started and Step1 before each level_start, then Step2
    // and Step3 ahead of the nailed box and Finished after it, in the second attempt only.
    EXPECT_EQ(
        testing_support::EventNames(events),
        (std::vector<std::string>{"first_session", "start_game", T, T, "level_start", "level_failed", T, T,
                                  "level_start", T, T, "box_nailed_in_place", T, "level_completed", "app_closed"}))
        << ::testing::PrintToString(testing_support::EventNames(all));

    // The windows, where they came: the loading screen's card, the lose window, the win window.
    std::vector<std::string> windows;
    // The number in front is the position in the full log, which pins each window between its
    // neighbours. Position 2 follows first_session and start_game, 7 follows level_failed at 6,
    // and 19 follows level_completed at 18. No window_closed appears, because the run leaves the
    // lose window by entering the load state and not by closing it.
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].name == "window_opened" || all[i].name == "window_closed")
            windows.push_back(std::to_string(i) + " " + all[i].name + " " + all[i].Get("window_name"));
    EXPECT_EQ(windows, (std::vector<std::string>{"2 window_opened tutoriallevel01", "7 window_opened losewindow",
                                                 "19 window_opened winwindow"}));

    // Level01's three stars lie in the door's cup: the first turn of the second attempt takes them all.
    std::vector<std::string> stars;
    // Holds the position of the latest level_start, 5 for the first attempt and 10 for the second.
    // A star noted as "10 1" is therefore star 1 of the second attempt, wherever exactly it falls
    // among the later events.
    size_t attemptStart = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].name == "level_start") attemptStart = i;
        if (all[i].name == "star_collected")
            stars.push_back(std::to_string(attemptStart) + " " + all[i].Get("star_number"));
    }
    EXPECT_EQ(stars, (std::vector<std::string>{"10 1", "10 2", "10 3"}));

    const std::string profile = game.Resolve<engine::platform::DeviceInfo>().DeviceId();
    for (const LoggedEvent& e : all) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(e.Get("ProfileID"), profile);
        EXPECT_EQ(e.Get("Date"), "07:05 03 March, 2026");
        EXPECT_EQ(e.Get("Level"), "1");
        // first_session still carries 0 while start_game, right after it, has 1, so the session is
        // counted between the two.
        EXPECT_EQ(e.Get("SessionNumber"), e.name == "first_session" ? "0" : "1");
    }
    // The first two events are sent before Level01 is loaded and name the scene the game boots in.
    for (const LoggedEvent& e : events)
        EXPECT_EQ(e.Get("SceneName"),
                  e.name == "first_session" || e.name == "start_game" ? "BootstrapScene" : "Level01")
            << e.name;
    // Stops the test here if the count is off, since the checks below reach into the list up to
    // index 14.
    ASSERT_EQ(events.size(), 15u);
    std::vector<std::string> steps;
    for (const LoggedEvent& e : events)
        if (e.name == T) steps.push_back(e.Get("current_state"));
    // The first two belong to the lost attempt and the other five to the one that was won.
    EXPECT_EQ(steps, (std::vector<std::string>{"Started", "Step1", "Started", "Step1", "Step2", "Step3", "Finished"}))
        << "the restart begins the tutorial again";
    EXPECT_EQ(events[4].Get("level_count"), "1");
    // The battle number starts at 1, and the death makes it 2 before the event is built. The win
    // still reports 2, and only then does the count return to 1.
    const LoggedEvent& failed = events[5];
    EXPECT_EQ(failed.Get("killed_by"), "HeavyTool");
    EXPECT_EQ(failed.Get("battle_number"), "2") << "the death is counted before it is reported";
    EXPECT_EQ(failed.Get("level"), "1");
    EXPECT_EQ(events[8].Get("level_count"), "2") << "the restart starts the level again";
    EXPECT_EQ(events[11].Get("box_name"), "BlueCrate0");
    const LoggedEvent& won = events[13];
    EXPECT_EQ(won.Get("battle_number"), "2") << "the second attempt won";
    EXPECT_EQ(won.Get("used_skip"), "False");
    EXPECT_EQ(won.Get("stars_collected"), "3");
    // The time played depends on the run, so only its form is checked: it has to contain a colon.
    EXPECT_NE(won.Get("execution_time").find(':'), std::string::npos);
    // Windows and stars were taken out of events but not out of all, so the two last entries agree
    // only if nothing of that kind follows app_closed.
    EXPECT_EQ(events[14].Get("window"), all.back().Get("window"));
    // The comma after the 1 belongs to the search text; without it 10 or 12 would match too.
    EXPECT_NE(game.Stored("PlayerProgress")->find("\"_battleNumber\":1,"), std::string::npos)
        << "the win starts the count again, and it is stored";

    // The designer's report drawn from this very log.
    const auto png = folder.Path() / "report.png";
    // The script is found relative to the content folder. Quotes around the paths keep a space in
    // a folder name from splitting the argument.
    const auto report = testing_support::RunCommand("/usr/bin/python3 '" TAMBLOR_CONTENT_DIR
                                                    "/../tools/analytics/analytics_report.py' '" +
                                                    file.string() + "' -o '" + png.string() + "'");
    ASSERT_EQ(report.exitCode, 0) << report.output;
    // The row is compared with its column spacing, so a change in the report's layout fails here
    // as well as a wrong count.
    EXPECT_NE(report.output.find("Level01  2         1     0      1"), std::string::npos) << report.output;
    EXPECT_TRUE(std::filesystem::exists(png));
}

TEST(AnalyticsScenario, SwitchedOffTheSameRunWritesNothing) {
    testing_support::TempFolder folder;
    const auto file = folder.Path() / "analytics.jsonl";
    GameHarness game;
    engine::render::NullRenderer renderer(1920, 1080);
    game.world.AddSystem<engine::render::RenderSystem>(engine::SystemOrder::Render, renderer);
    game.WriteAnalyticsTo(file);
    // The run has to reach its win here too, otherwise an absent log would prove nothing.
    ASSERT_TRUE(LoseOnceThenWin(game, false));
    // The file must not exist at all; an empty one would fail.
    EXPECT_FALSE(std::filesystem::exists(file));
    // Looks at the game's own log as well, so an event that was announced but not written to the
    // file would be noticed.
    EXPECT_EQ(game.log.Count(engine::LogLevel::Information, "Send event"), 0u);
    EXPECT_EQ(game.Preferences().Get("AnalyticsEnabled"), "Off");
    EXPECT_NE(game.Stored("PlayerProgress")->find("\"_battleNumber\":1,"), std::string::npos)
        << "statistics go on without analytics";
}

TEST(AnalyticsScenario, APulledNailAndASkippedLevelAreReportedWithTheirCounts) {
    // Declared ahead of the game, which reads its content from this folder, so the folder is
    // removed only after the game is gone.
    testing_support::HudRoomContent room;
    GameHarness game(room.Path());
    testing_support::LevelUi ui{game};
    ui.PlayHudRoom();
    game.Seconds(1); // the crates settle
    using Runtime::Components::ObjectNailComponent;
    ObjectNailComponent* crate = nullptr;
    // Goes through all the crates and keeps the last one that can be nailed at the moment;
    // children without the component are passed over.
    for (auto& child : ui.Find("Map/Crates")->Children())
        if (auto* c = child->GetComponent<ObjectNailComponent>(); c && c->CanInteract()) crate = c;
    ASSERT_NE(crate, nullptr);
    crate->TryNailing();
    // Nailing is not finished when TryNailing returns, so the result is checked half a second
    // later.
    game.Seconds(0.5f);
    ASSERT_TRUE(crate->Nailed());
    // Puts one puller in stock and lets a frame pass before the booster's button is clicked.
    game.Resolve<Infrastructure::Services::ProjectData::IProjectDataService>().AddPullers(1);
    game.Frame();
    game.Click(ui.Context().BoostersHUD()->PullingButton()->GetNode());
    game.Frames(2);
    EXPECT_FALSE(crate->Nailed());
    // Returns the earliest event of that name, or null when none was sent. An event that occurs
    // more than once would always show its first occurrence.
    auto find = [&](const std::string& name) -> const engine::platform::MemoryAnalyticsReporter::Entry* {
        for (const auto& e : game.Analytics().Events())
            if (e.name == name) return &e;
        return nullptr;
    };
    const auto* removed = find("nail_removed");
    ASSERT_NE(removed, nullptr);
    // The number is taken after the pull: the only nailed crate has just been freed, so it is 0
    // and not 1.
    EXPECT_EQ(removed->parameters.at("nailed_boxes"), "0") << "none left nailed";
    EXPECT_EQ(removed->parameters.at("box_name"), crate->GetNode().Name());
    EXPECT_EQ(removed->parameters.at("session_number"), "1");
    EXPECT_NE(removed->parameters.at("level_time").find(':'), std::string::npos);

    // Enough attempts to be offered the skip, then a death: the lose window's skip wins the level.
    auto& stats = game.Resolve<Infrastructure::Services::Analytics::ILevelDataService>();
    // Runs until the number is past the limit and not merely equal to it: with a limit of 3 it
    // stops at 4.
    while (stats.GetLevelBattleNumber() <= ui.Context().LevelBalance()->ButtleNumberToSkip())
        stats.UpdateLevelBattleNumber();
    ui.Context().PlayerCharacter()->GetComponent<Runtime::Components::KillableObjectComponent>()->KillObject(
        Infrastructure::Data::DeathReason::Enemy);
    // Long enough for the lose window, which appears some time after the death and not at once.
    game.Seconds(2);
    auto* lose = ui.Window<Tamblor::Code::UI::Windows::WinLose::LoseWindow>();
    ASSERT_NE(lose, nullptr);
    // Checked before the click, because a click on a disabled button would only show up later as a
    // missing level_completed.
    ASSERT_TRUE(lose->SkipButton()->interactable);
    game.Click(lose->SkipButton()->GetNode());
    game.Frames(2);
    const auto* skipped = find("level_completed");
    ASSERT_NE(skipped, nullptr);
    // Parameters are text, and truth values are written with a capital letter, like the "False" of
    // the run won by play.
    EXPECT_EQ(skipped->parameters.at("used_skip"), "True");
    EXPECT_EQ(skipped->parameters.at("battle_number"), std::to_string(stats.GetLevelBattleNumber()));
    EXPECT_EQ(find("level_failed")->parameters.at("killed_by"), "Enemy");
}
