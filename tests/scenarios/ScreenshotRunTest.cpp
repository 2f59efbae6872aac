#include "engine/platform/TempFolder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

int RunTamblor(const std::string& args, const std::filesystem::path& prefs, std::string& output) {
    const std::string command = "TAMBLOR_PREFS_DIR='" + prefs.string() +
                                "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" TAMBLOR_EXE "' " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) output.append(buf, n);
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(ScreenshotRun, HeadlessRunWritesTheLastFrameAsA1080pPng) {
    testing_support::TempFolder folder;
    const auto shot = folder.Path() / "frame.png";
    std::string output;
    EXPECT_EQ(RunTamblor("--headless --frames 5 --screenshot '" + shot.string() + "'", folder.Path(), output), 0) << output;
    EXPECT_NE(output.find("quit after 5 frames"), std::string::npos) << output;
    SDL_Surface* image = IMG_Load(shot.string().c_str());
    ASSERT_TRUE(image) << output;
    EXPECT_EQ(image->w, 1920);
    EXPECT_EQ(image->h, 1080);
    SDL_FreeSurface(image);

    output.clear();
    const auto nowhere = folder.Path() / "missing" / "frame.png";
    EXPECT_EQ(RunTamblor("--headless --screenshot '" + nowhere.string() + "'", folder.Path(), output), 1) << output;
    EXPECT_NE(output.find("no screenshot written"), std::string::npos) << output;
}
