/*
 * Checks that level results are written to the preference store on recording and read back by a
 * later service on the same store, which stands for a restart. It also feeds in damaged text and
 * checks that the original is set aside under a second key while readable entries keep counting.
 */
#include "Code/Infrastructure/Services/LevelResults/LevelResultsService.h"
#include "Code/Infrastructure/Services/SaveLoadService/SaveLoadService.h"

#include "engine/core/Log.h"
#include "engine/platform/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

using namespace Tamblor::Code::Infrastructure::Services::LevelResults;
using Tamblor::Code::Infrastructure::Data::SceneID;

namespace {

struct LevelResults : ::testing::Test {
    engine::platform::MemoryPreferenceStore store;
    engine::LogCapture log;
    // The marker tells a missing key from one that holds empty text.
    std::string Stored(const char* key = LevelResultsService::RESULTS_KEY) { return store.GetOr(key, "<none>"); }
};

} // namespace

TEST_F(LevelResults, AWinIsSavedAtOnceKeepsTheBestStarsAndSurvivesARestart) {
    {
        // The block destroys this service before the next one is built, so what that one knows
        // came from the store.
        LevelResultsService results(store);
        EXPECT_EQ(results.Result(SceneID::Level03), LevelResult{});
        results.RecordLevelResult(SceneID::Level03, 2);
        // Entries are keyed by the scene's name, not its number, and the text is checked while the
        // service is still alive.
        EXPECT_EQ(Stored(), R"({"Level03":{"won":true,"bestStars":2}})");
        results.RecordLevelResult(SceneID::Level03, 1); // a poorer win keeps the best
        results.RecordLevelResult(SceneID::Level01, 0); // a win without stars still counts
        EXPECT_EQ(results.Result(SceneID::Level03), (LevelResult{true, 2}));
    }
    LevelResultsService again(store);
    EXPECT_EQ(again.Result(SceneID::Level03), (LevelResult{true, 2}));
    EXPECT_EQ(again.Result(SceneID::Level01), (LevelResult{true, 0}));
    EXPECT_EQ(again.Result(SceneID::Level02), LevelResult{});
    again.RecordLevelResult(SceneID::Level03, 3);
    EXPECT_EQ(LevelResultsService(store).Result(SceneID::Level03), (LevelResult{true, 3}));
    // Its own key: the progress record is never touched.
    EXPECT_FALSE(store.Has(Tamblor::Code::Infrastructure::Services::SaveLoadService::SaveLoadService::PROGRESS_KEY));
}

TEST_F(LevelResults, WhatIsNotALevelsResultIsNotRecorded) {
    LevelResultsService results(store);
    results.RecordLevelResult(SceneID::MainMenuScene, 3);
    results.RecordLevelResult(SceneID::BootstrapScene, 1);
    results.RecordLevelResult(SceneID::Level05, -1);
    // A refused result leaves no trace: not even an empty record is written.
    EXPECT_FALSE(store.Has(LevelResultsService::RESULTS_KEY));
    EXPECT_EQ(results.Result(SceneID::Level05), LevelResult{});
}

TEST_F(LevelResults, BrokenStoredTextIsKeptAsideAndItsReadableLevelsStillCount) {
    struct Case {
        const char* stored;
        LevelResult level02; // what survives of Level02
    };
    // An empty result means Level02 was lost. A bad entry such as "yes" for won costs just that
    // entry, but the deeply nested last text is given up as a whole, Level02 included.
    const Case cases[] = {
        {"not json", {}},
        {"[1, 2]", {}},
        {R"({"Level02": {"won": true, "bestStars": 3}, "Level99": {"won": true, "bestStars": 1}})", {true, 3}},
        {R"({"Level02": {"won": true, "bestStars": 3}, "Level04": {"won": "yes", "bestStars": 1}})", {true, 3}},
        {R"({"Level02": {"won": true, "bestStars": -4}})", {}},
        {R"({"Level02": {"won": true, "bestStars": 2}, "Level04": [[[[[[[[1]]]]]]]]})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Without this the copy kept by the previous row could be mistaken for this one's.
        store.Delete(LevelResultsService::UNREADABLE_KEY);
        store.Set(LevelResultsService::RESULTS_KEY, c.stored);
        LevelResultsService results(store);
        EXPECT_EQ(results.Result(SceneID::Level02), c.level02);
        EXPECT_EQ(Stored(LevelResultsService::UNREADABLE_KEY), c.stored) << "kept before anything replaces it";
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "LevelResults"));
        // Recording replaces the damaged text, so the service built next shows that the rescued
        // levels were written along with the new one and that the set-aside copy survives.
        results.RecordLevelResult(SceneID::Level07, 1);
        LevelResultsService after(store);
        EXPECT_EQ(after.Result(SceneID::Level07), (LevelResult{true, 1}));
        EXPECT_EQ(after.Result(SceneID::Level02), c.level02);
        EXPECT_EQ(Stored(LevelResultsService::UNREADABLE_KEY), c.stored);
    }
}
