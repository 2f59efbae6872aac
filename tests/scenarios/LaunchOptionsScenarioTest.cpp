// --level and --map start the game where the command line says, through the real executable.
#include "support/TempFolder.h"
#include "support/GameProcess.h"

#include "engine/platform/FilePreferenceStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using testing_support::GameRun;
using testing_support::RunTamblor;

namespace {

// Built in steps: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string&& in an optimised build.
std::string Quoted(const fs::path& p) {
    // The arguments are passed as one string, so the quotes mark where the path begins and ends:
    // /tmp/a b becomes '/tmp/a b'.
    std::string quoted = "'";
    quoted += p.string();
    quoted += "'";
    return quoted;
}

} // namespace

TEST(LaunchOptions, LevelStartsTheNamedLevelDirectlyAndKeepsTheSavedOne) {
    testing_support::TempFolder prefs;
    // The preference folder starts empty, and the frame limit makes the process end by itself.
    const GameRun run = RunTamblor(prefs.Path(), "--headless --level TestRoom --frames 90");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Loading scene TestRoom"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Loading scene Level01"), std::string::npos) << "the saved level was loaded first";
    // Opened only after the process has exited, on the folder it was given, so this reads what the
    // run left on disk.
    engine::platform::FilePreferenceStore store(prefs.Path());
    const auto record = store.Get("PlayerProgress");
    ASSERT_TRUE(record.has_value());
    // The comma belongs to the search: without it, a saved level of 20 or 21 would match as well.
    EXPECT_NE(record->find("\"_lastSavedLevel\":2,"), std::string::npos) << *record;
}

TEST(LaunchOptions, MapPlaysAnAuthorsFileFromAnywhereAndRefusesOneThatCannotBeBuilt) {
    testing_support::TempFolder folder;
    const fs::path levels = fs::path(TAMBLOR_CONTENT_DIR) / "levels";
    fs::create_directories(folder.Path() / "work");
    fs::copy_file(levels / "Level01.tmj", folder.Path() / "work/MyLevel.tmj");
    // The map names its tileset by the relative source "Ground.tsj", so the copy needs the tileset
    // beside it.
    fs::copy_file(levels / "Ground.tsj", folder.Path() / "work/Ground.tsj");
    {
        const GameRun run = RunTamblor(folder.Path() / "prefs",
                                       "--headless --frames 60 --map " + Quoted(folder.Path() / "work/MyLevel.tmj"));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("Loading scene MyLevel"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    }

    // Maps that cannot be played: the reason names the file and the field, and the exit code says so.
    std::string text;
    {
        std::ifstream in(levels / "Level01.tmj");
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Returns a changed copy and leaves text as it was, so each case has a single defect. Only the
    // first match is replaced. A missing match fails the test, since the unchanged map would be
    // playable and the case would test nothing.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = text;
        const size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) t.replace(at, from.size(), to);
        return t;
    };
    // With this copy in place "../Ground.tsj" does exist, so the refusal has to come from where
    // the file lies and not from its absence.
    fs::copy_file(levels / "Ground.tsj", folder.Path() / "Ground.tsj"); // beside the folder, not in it
    struct Case {
        std::string name, map, expected;
    };
    const std::vector<Case> cases = {
        {"wrong type", replaced("\"infinite\": false", "\"infinite\": \"no\""),
         "Bad.tmj: infinite: expected true or false"},
        {"tileset outside its folder", replaced("\"source\": \"Ground.tsj\"", "\"source\": \"../Ground.tsj\""),
         "lies outside the level folder"},
        {"not JSON", "{\"width\":", "Bad.tmj: not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the game starts. Opening it also empties what the previous case wrote.
        std::ofstream(folder.Path() / "work/Bad.tmj") << c.map;
        const GameRun run = RunTamblor(folder.Path() / "prefs",
                                       "--headless --frames 5 --map " + Quoted(folder.Path() / "work/Bad.tmj"));
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find("cannot be played"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
        // The refusal has to come before a scene is loaded, not halfway through.
        EXPECT_EQ(run.output.find("Loading scene"), std::string::npos) << "nothing runs for a broken map";
    }
}
