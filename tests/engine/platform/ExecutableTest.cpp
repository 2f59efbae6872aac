#include "engine/platform/TempFolder.h"
#include "support/GameProcess.h"

#include <gtest/gtest.h>

#include <string>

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
    for (auto [args, message] : cases) {
        const ProcessRun run = Start(args, prefs.Path());
        EXPECT_EQ(run.exitCode, 2) << args << "\n" << run.output;
        EXPECT_NE(run.output.find(message), std::string::npos) << args << "\n" << run.output;
        EXPECT_NE(run.output.find("--help"), std::string::npos) << run.output;
    }
    const ProcessRun help = Start("--help", prefs.Path());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--frames N"), std::string::npos) << help.output;
}

TEST(Executable, HeadlessGalleryTurnsThroughEveryPage) {
    testing_support::TempFolder prefs;
    const ProcessRun run = Start("--headless --gallery --frames 400", prefs.Path());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const char* page : {"Gallery page 1/", "Gallery page 2/", "Gallery page 3/"})
        EXPECT_NE(run.output.find(page), std::string::npos) << page << "\n" << run.output;
}
