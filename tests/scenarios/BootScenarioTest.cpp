/*
 * Runs the game headless in a temporary preference folder and judges each run from outside: by its
 * exit code, its printed output, the stored PlayerProgress text and the analytics log. A
 * FilePreferenceStore opened on the same folder plants the starting state and reads back what the
 * run left. The folder's contents carry over between runs, which is how later boots are checked,
 * so unrelated cases take a fresh folder. Whole records are compared as exact text, so member
 * order and number format count.
 */
#include "support/TempFolder.h"
#include "support/AnalyticsLog.h"
#include "support/GameProcess.h"

#include "engine/platform/FilePreferenceStore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

// The record a first boot creates, before its session is counted. It is compared character for
// character through WithSession, so a member added, moved or printed differently by the game must
// be changed here as well.
const std::string NEW_RECORD =
    R"({"PlayerSettings":{"soundVolume":1.0,"musicVolume":1.0,"ambienceVolume":1.0,"sfxVolume":1.0},)"
    R"("LevelProgress":{"_unlockedLevel":-1,"_randomLevelMode":false,"_levelNumber":1,"_lastSavedLevel":2,)"
    R"("_battleNumber":1,"_sessionNumber":0,"_coinsCollected":0,"_nailPullers":0,"_extraNails":0,)"
    R"("_cumulativeMinute":0}})";

// Works on a copy, so NEW_RECORD stays as it is. The text must still hold session 0: with no
// match, find returns npos and replace throws std::out_of_range. A result carrying session 1
// therefore cannot be passed in again.
std::string WithSession(std::string record, int session) {
    const std::string from = "\"_sessionNumber\":0";
    record.replace(record.find(from), from.size(), "\"_sessionNumber\":" + std::to_string(session));
    return record;
}

using testing_support::GameRun;

// Boots the real game headless on its own preference folder.
GameRun Boot(const std::filesystem::path& prefs) { return testing_support::RunTamblor(prefs, "--headless --frames 5"); }

// The text a store file holds after its one-line header (the store keeps the previous copy as ".bak").
std::string StoredText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string header;
    // Takes the header and its newline, leaving the stream at the first byte of the record. For a
    // missing file the function returns an empty string, which fails the caller's comparison.
    std::getline(in, header);
    std::ostringstream rest;
    rest << in.rdbuf();
    return rest.str();
}

} // namespace

TEST(BootScenario, FirstBootWritesTheNewRecordThenCountsTheSessionAndTheNextBootCountsAgain) {
    testing_support::TempFolder prefs;
    engine::platform::FilePreferenceStore store(prefs.Path());
    const auto file = store.FileFor("PlayerProgress");
    const auto analytics = prefs.Path() / "analytics.jsonl";

    const GameRun first = Boot(prefs.Path());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(store.Get("PlayerProgress"), WithSession(NEW_RECORD, 1));
    // Quitting pauses the application, which stores the record once more (with its play time): the
    // copy before that last write is the same record. (The new record written first is checked in
    // process, where every write can be seen.)
    EXPECT_EQ(StoredText(file.string() + ".bak"), WithSession(NEW_RECORD, 1));
    EXPECT_NE(first.output.find("Loading scene Level01"), std::string::npos) << first.output;
    auto events = testing_support::ReadAnalyticsLog(analytics);
    ASSERT_GE(events.size(), 2u) << first.output;
    EXPECT_EQ(events[0].name, "first_session");
    // The two session properties differ in this one event: session_number already reads 1 while
    // SessionNumber still reads 0. They cannot stand in for each other.
    EXPECT_EQ(events[0].Get("session_number"), "1");
    EXPECT_EQ(events[0].Get("SessionNumber"), "0") << "reported before the session is counted";
    EXPECT_EQ(events[1].name, "start_game");
    EXPECT_EQ(events[1].Get("SessionNumber"), "1");

    const GameRun second = Boot(prefs.Path());
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(store.Get("PlayerProgress"), WithSession(NEW_RECORD, 2));
    EXPECT_EQ(StoredText(file.string() + ".bak"), WithSession(NEW_RECORD, 2));
    const auto all = testing_support::ReadAnalyticsLog(analytics);
    // Strictly more events than before, so the slice below is not empty when front() is called on
    // it.
    ASSERT_GT(all.size(), events.size());
    // The second run appends to the same log. If the first boot left 3 events and the log now has
    // 5, this slice holds the last 2, all from the second boot.
    const std::vector<testing_support::LoggedEvent> later(all.begin() + static_cast<long>(events.size()), all.end());
    EXPECT_EQ(testing_support::EventNames(later).front(), "start_game") << "no second first_session";
    for (const auto& e : later) EXPECT_NE(e.name, "first_session");
    EXPECT_EQ(later.front().Get("session_number"), "2");
    EXPECT_EQ(later.front().Get("ProfileID"), events[0].Get("ProfileID")) << "the stored device id";
    EXPECT_EQ(second.output.find("[error]"), std::string::npos) << second.output;
}

// The bad records are planted with store.Set, so the preference file itself is well formed and
// only the text inside it is at fault. The last test in this file covers damage to the file.
TEST(BootScenario, DamagedOrNewerStoredRecordsBootWithoutLosingAnything) {
    // Mixes members that NEW_RECORD also has with others it lacks (vibration, _gems, Cloud). The
    // known values must carry on into the new record, and the whole text must still be kept aside.
    const std::string later = R"({"Version":4,"PlayerSettings":{"musicVolume":0.5,"vibration":true},)"
                              R"("LevelProgress":{"_lastSavedLevel":7,"_sessionNumber":3,"_coinsCollected":12,)"
                              R"("_gems":9},"Cloud":{"id":"abc"}})";
    struct Case {
        std::string name, stored;
        bool keptAside;
        int session;       // session number stored after the boot
        std::string level; // level the boot goes on to
    };
    // The expected numbers follow from what can be read. A stored session 3 becomes 4, while an
    // unreadable or absent one counts from 0 to 1. A _lastSavedLevel of 7 leads to Level06, just
    // as the new record's 2 leads to Level01. The truncated text stops after 120 characters,
    // inside the name _unlockedLevel, so its settings are complete but the JSON is not.
    const std::vector<Case> cases = {
        {"truncated", NEW_RECORD.substr(0, 120), true, 1, "Level01"},
        {"not JSON", "PlayerProgress=garbage\x01", true, 1, "Level01"},
        {"later version", later, true, 4, "Level06"},
        {"out of sense", R"({"PlayerSettings":{"musicVolume":-2},"LevelProgress":{"_coinsCollected":-5}})", true, 1,
         "Level01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so a copy kept by an earlier case cannot satisfy the check
        // on the key ending in 1.
        testing_support::TempFolder prefs;
        engine::platform::FilePreferenceStore store(prefs.Path());
        ASSERT_TRUE(store.Set("PlayerProgress", c.stored));

        const GameRun run = Boot(prefs.Path());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("Loading scene " + c.level), std::string::npos) << run.output;
        const auto record = store.Get("PlayerProgress");
        ASSERT_TRUE(record.has_value());
        // The comma closes the number; without it, session 1 would also match 10 or 12.
        EXPECT_NE(record->find("\"_sessionNumber\":" + std::to_string(c.session) + ","), std::string::npos) << *record;
        // The player's bytes are where the log says, whatever the next save wrote.
        EXPECT_EQ(store.Get("PlayerProgress.unreadable.1"), c.keptAside ? std::optional(c.stored) : std::nullopt);
        EXPECT_EQ(run.output.find("kept under \"PlayerProgress.unreadable.1\"") != std::string::npos, c.keptAside)
            << run.output;
        if (c.name == "out of sense") {
            // Values below the range are raised to its lower end, one by one: volume -2 becomes
            // 0.0 and coins -5 become 0.
            EXPECT_NE(record->find("\"musicVolume\":0.0,"), std::string::npos) << *record;
            EXPECT_NE(record->find("\"_coinsCollected\":0,"), std::string::npos) << *record;
            EXPECT_NE(run.output.find("LevelProgress._coinsCollected: -5 is below 0"), std::string::npos) << run.output;
        }
        if (c.name == "later version") {
            EXPECT_NE(record->find("\"musicVolume\":0.5,"), std::string::npos) << *record;
            EXPECT_NE(record->find("\"_coinsCollected\":12,"), std::string::npos) << *record;
        }
    }
}

TEST(BootScenario, PlayTimeContinuesInTheNextRunAndSwitchedOffAnalyticsWritesNothing) {
    testing_support::TempFolder prefs;
    engine::platform::FilePreferenceStore store(prefs.Path());
    const auto analytics = prefs.Path() / "analytics.jsonl";
    // A little over one minute of real time each (headless frames are 1/60 s).
    for (int run = 1; run <= 2; ++run) {
        // 3700 frames at 1/60 s are about 61.7 s, so each run completes one whole minute. Both
        // together make about 123.3 s, still two minutes, whether or not the seconds left over are
        // carried on.
        const GameRun r = testing_support::RunTamblor(prefs.Path(), "--headless --frames 3700");
        ASSERT_EQ(r.exitCode, 0) << r.output;
        const auto record = store.Get("PlayerProgress");
        ASSERT_TRUE(record);
        // The closing brace ends the number, so 1 cannot match 10. This relies on
        // _cumulativeMinute being the last member of its object.
        EXPECT_NE(record->find("\"_cumulativeMinute\":" + std::to_string(run) + "}"), std::string::npos) << *record;
    }
    std::vector<std::string> cumulative;
    for (const auto& e : testing_support::ReadAnalyticsLog(analytics))
        if (e.name == "playtime_min") cumulative.push_back(e.Get("cumulative_minute"));
    // The log spans both runs, so this one comparison shows that the second run neither starts
    // again at 1 nor repeats a minute.
    EXPECT_EQ(cumulative, (std::vector<std::string>{"1", "2"}));
    const auto lastRun = testing_support::ReadAnalyticsLog(analytics);
    EXPECT_EQ(lastRun.back().name, "app_closed") << "quitting pauses the application";

    testing_support::TempFolder off;
    engine::platform::FilePreferenceStore offStore(off.Path());
    // Must be stored before the run starts, as the game process finds its settings in this folder.
    ASSERT_TRUE(offStore.Set("AnalyticsEnabled", "Off"));
    const GameRun r = testing_support::RunTamblor(off.Path(), "--headless --frames 3700");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_FALSE(std::filesystem::exists(off.Path() / "analytics.jsonl"));
    EXPECT_EQ(r.output.find("Send event"), std::string::npos) << r.output;
    EXPECT_NE(offStore.Get("PlayerProgress")->find("\"_cumulativeMinute\":1}"), std::string::npos)
        << "statistics are kept all the same";
}

TEST(BootScenario, ADamagedPreferenceFileWithoutBackupIsMovedAsideBeforeTheNewRecordIsWritten) {
    struct Case {
        std::string name, bytes;
    };
    // The length given is the true one, so the sum after it is what fails to match.
    const std::string header = "pref1 " + std::to_string(NEW_RECORD.size()) + " 0123456789abcdef\n";
    // The first case is a complete record of session 6 without a header. Ending at session 1 and
    // not 7 shows that it was not read as a valid store file.
    const std::vector<Case> cases = {
        {"no header", WithSession(NEW_RECORD, 6)},
        {"checksum mismatch", header + NEW_RECORD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder prefs;
        engine::platform::FilePreferenceStore store(prefs.Path());
        const auto file = store.FileFor("PlayerProgress");
        // Written past the store, so no backup copy comes into being. The temporary stream closes
        // at the end of this statement, which puts the bytes on disk before the game starts.
        std::ofstream(file, std::ios::binary) << c.bytes;

        const GameRun run = Boot(prefs.Path());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::string kept = file.string() + ".damaged.1";
        EXPECT_NE(run.output.find("kept as " + kept), std::string::npos) << run.output;
        std::ifstream in(kept, std::ios::binary);
        // Compares the whole file, header included, where StoredText would drop the first line.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.bytes);
        EXPECT_EQ(store.Get("PlayerProgress"), WithSession(NEW_RECORD, 1)); // the game goes on with a new record
    }
}
