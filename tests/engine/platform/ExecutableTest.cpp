/*
 * Drives the game through its command line and judges it by two things: the exit code and the text
 * it printed. The tests hand Start a fresh preference folder, so stored values from an earlier run
 * cannot change the result. Failed checks print the captured output, because nothing else of the
 * finished run is at hand. The gallery test takes its page total from that output and builds its
 * later searches from it.
 */
#include "support/TempFolder.h"
#include "support/GameProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using ProcessRun = testing_support::GameRun;

// Starts the real executable with its own preference folder.
ProcessRun Start(const std::string& args, const std::filesystem::path& prefs) {
    return testing_support::RunTamblor(prefs, args);
}

} // namespace

TEST(Executable, HeadlessRunOf120FramesExitsCleanly) {
    testing_support::TempFolder prefs;
    const ProcessRun run = Start("--headless --frames 120 --seed 7", prefs.Path());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("seed 7"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("quit after 120 frames"), std::string::npos) << run.output;
}

TEST(Executable, UnusableCommandLinesExitWithCode2AndSayWhy) {
    testing_support::TempFolder prefs;
    const std::pair<const char*, const char*> cases[] = {
        {"--bogus", "unknown option '--bogus'"},
        {"--headless --frames", "--frames needs a value"},
        {"--headless --frames ten", "--frames needs a whole number"},
        {"--headless --seed -3", "--seed needs a whole number"},
    };
    // The option under test comes last in the line where its value is missing, so no following
    // word could be taken for the value.
    for (auto [args, message] : cases) {
        const ProcessRun run = Start(args, prefs.Path());
        EXPECT_EQ(run.exitCode, 2) << args << "\n" << run.output;
        EXPECT_NE(run.output.find(message), std::string::npos) << args << "\n" << run.output;
        // An error must also point to the help option, whatever its own message says.
        EXPECT_NE(run.output.find("--help"), std::string::npos) << run.output;
    }
    const ProcessRun help = Start("--help", prefs.Path());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--frames N"), std::string::npos) << help.output;
}

TEST(Executable, HeadlessGalleryTurnsThroughEveryPageWithoutComplaint) {
    testing_support::TempFolder prefs;
    // 180 * 40 is 7200 frames, room for 40 turns.
    constexpr int FRAMES = 180 * 40; // pages turn every 3 s of 60 frames
    const ProcessRun run = Start("--headless --gallery --frames " + std::to_string(FRAMES), prefs.Path());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto first = run.output.find("Gallery page 1/");
    ASSERT_NE(first, std::string::npos) << run.output;
    // stoi stops at the first character that is not a digit, so "17: Physics" gives 17.
    const int pages = std::stoi(run.output.substr(first + std::string("Gallery page 1/").size()));
    // The comparison is strict, so 39 pages pass (7020 < 7200) and 40 fail. When the gallery
    // outgrows this, raise the 40 above.
    ASSERT_LT(pages * 180, FRAMES) << "the run no longer reaches every page";
    for (int i = 1; i <= pages; ++i) {
        const std::string page = "Gallery page " + std::to_string(i) + "/" + std::to_string(pages) + ": ";
        EXPECT_NE(run.output.find(page), std::string::npos) << page << "\n" << run.output;
    }
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[warning]"), std::string::npos) << run.output;

    // Every template of the characters and the level has a page; a folder of kinds shares one.
    std::vector<std::string> expected = {"Physics", "Tweens", "Animation: character", "UI canvas",
                                         "Tile map: levels/Level01.tmj"};
    for (const char* group : {"Characters", "Level"})
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(TAMBLOR_CONTENT_DIR) / "templates" / group))
            expected.push_back(std::string(group) + "/" + entry.path().stem().string());
    for (const std::string& name : expected) {
        // The page's own number is left out, since its order is not fixed here. With 17 pages the
        // search is for "/17: Physics - ", and the closing dash keeps a name from matching a
        // longer one that starts the same.
        std::string line = "/";
        line += std::to_string(pages);
        line += ": " + name + " - ";
        EXPECT_NE(run.output.find(line), std::string::npos) << name << "\n" << run.output;
    }
}
