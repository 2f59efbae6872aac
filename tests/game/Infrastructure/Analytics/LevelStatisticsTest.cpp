// Attempts and play time through the real game, across two runs on one kept store.
#include "support/GameHarness.h"

#include "Code/Infrastructure/Services/Analytics/ILevelDataService.h"
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"

#include <gtest/gtest.h>

using Tamblor::Code::Infrastructure::Services::Analytics::ILevelDataService;
using testing_support::GameHarness;

namespace {

// Returns copies in the order they were reported, so a result stays usable while the game goes on
// reporting.
std::vector<engine::platform::MemoryAnalyticsReporter::Entry> Named(GameHarness& game, const std::string& name) {
    std::vector<engine::platform::MemoryAnalyticsReporter::Entry> out;
    for (const auto& e : game.Analytics().Events())
        if (e.name == name) out.push_back(e);
    return out;
}

// Searches the raw saved text, so callers include the character after the number: "3," cannot
// match 30, and "1}" also requires the member to be the last of its object. A record must already
// be stored, which the boot frame sees to.
bool StoredHas(GameHarness& game, const std::string& member) {
    return game.Stored("PlayerProgress")->find(member) != std::string::npos;
}

} // namespace

// The store is declared outside both blocks and outlives each game. The first game is destroyed
// before the second starts, so only stored values can pass between them.
TEST(LevelStatistics, AttemptsAndMinutesContinueFromTheStoredRecordInTheNextRun) {
    engine::platform::MemoryPreferenceStore store;
    {
        GameHarness game(store);
        ASSERT_TRUE(game.Start());
        game.Frame();
        auto& stats = game.Resolve<ILevelDataService>();
        EXPECT_EQ(stats.GetLevelBattleNumber(), 1);
        stats.UpdateLevelBattleNumber();
        stats.UpdateLevelBattleNumber();
        EXPECT_TRUE(StoredHas(game, "\"_battleNumber\":3,")) << "every change is saved at once";

        // Stops short of the minute; the next 1.5 seconds carry the total to 60.5 and past it, so
        // exactly one report is due.
        game.Seconds(59);
        EXPECT_TRUE(Named(game, "playtime_min").empty());
        game.Seconds(1.5f);
        auto minutes = Named(game, "playtime_min");
        ASSERT_EQ(minutes.size(), 1u);
        EXPECT_EQ(minutes[0].parameters.at("minute"), "1");
        EXPECT_EQ(minutes[0].parameters.at("cumulative_minute"), "1");
        EXPECT_EQ(minutes[0].parameters.at("session_number"), "1");
        // Either value passes, so the check does not hang on how the measured rate is rounded.
        const int fps = std::stoi(minutes[0].parameters.at("fps"));
        EXPECT_TRUE(fps == 59 || fps == 60) << fps;
        EXPECT_TRUE(StoredHas(game, "\"_cumulativeMinute\":0}")) << "minutes are stored only on pause";

        // Two pauses without a minute between: the same total stored twice, two reports.
        game.world.NotifyApplicationPause(true);
        // The resume between the two pauses reports nothing, which is why three notifications give
        // two app_closed events. The stored total stays at 1 because a pause writes the sum and
        // does not add to it.
        game.world.NotifyApplicationPause(false);
        game.world.NotifyApplicationPause(true);
        EXPECT_TRUE(StoredHas(game, "\"_cumulativeMinute\":1}"));
        EXPECT_EQ(Named(game, "app_closed").size(), 2u);
    }
    {
        GameHarness game(store);
        ASSERT_TRUE(game.Start());
        game.Frame();
        auto& stats = game.Resolve<ILevelDataService>();
        EXPECT_EQ(stats.GetLevelBattleNumber(), 3) << "the attempt number survives the restart";
        // A frozen level (a won, lost or paused one) still counts as play time, and the frame rate is
        // measured over real time, so the freeze does not make it soar.
        game.world.GetTime().SetTimeScale(0);
        game.Seconds(60.5f);
        auto minutes = Named(game, "playtime_min");
        ASSERT_EQ(minutes.size(), 1u);
        // The minute restarts with each session while the cumulative one goes on: 1 stored by the
        // first run plus 1 now gives 2.
        EXPECT_EQ(minutes[0].parameters.at("minute"), "1");
        EXPECT_EQ(minutes[0].parameters.at("cumulative_minute"), "2");
        EXPECT_EQ(minutes[0].parameters.at("session_number"), "2");
        const int frozenFps = std::stoi(minutes[0].parameters.at("fps"));
        EXPECT_TRUE(frozenFps == 59 || frozenFps == 60) << frozenFps;
        game.world.NotifyApplicationPause(true);
        EXPECT_TRUE(StoredHas(game, "\"_cumulativeMinute\":2}"));

        // Resets to 1, the number of a first attempt, and is saved without waiting for a pause.
        stats.ClearLevelBattleNumber();
        EXPECT_EQ(stats.GetLevelBattleNumber(), 1);
        EXPECT_TRUE(StoredHas(game, "\"_battleNumber\":1,"));
    }
}

TEST(LevelStatistics, AppClosedNamesTheOldestOpenWindowOrElseTheScene) {
    GameHarness game;
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.Until([&] { return game.SceneName() == "Level01"; }));
    auto& ui = game.Resolve<Tamblor::Code::Infrastructure::Services::UIFactory::IUIFactory>();
    engine::Node* root = ui.GetUIRoot();
    ASSERT_NE(root, nullptr);
    // The root has to start empty, or the first pause would find a window and the first child
    // would not be the one made below.
    ASSERT_EQ(root->ChildCount(), 0u);

    game.world.NotifyApplicationPause(true);
    // Child order follows creation order here, so PauseWindow is first and stays the reported one
    // after SettingsWindow joins it.
    game.world.CreateNode("PauseWindow(Clone)", root);
    game.world.CreateNode("SettingsWindow", root);
    game.world.NotifyApplicationPause(true);

    auto closed = Named(game, "app_closed");
    ASSERT_EQ(closed.size(), 2u);
    EXPECT_EQ(closed[0].parameters.at("window"), "Level01");
    EXPECT_EQ(closed[1].parameters.at("window"), "PauseWindow(Clone)") << "the first child, unchanged";
    EXPECT_EQ(closed[1].parameters.at("level"), "1");
}
