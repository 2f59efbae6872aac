#include "engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct ProcessRun {
    int exitCode = -1;
    std::string output; // stdout and stderr together
};

// Starts the real executable with its own preference folder.
ProcessRun Start(const std::string& args, const std::filesystem::path& prefs) {
    const std::string command = "TAMBLOR_PREFS_DIR='" + prefs.string() + "' SDL_VIDEODRIVER=dummy "
                                "SDL_AUDIODRIVER=dummy '" TAMBLOR_EXE "' " + args + " 2>&1";
    ProcessRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) run.output.append(buf, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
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
