#include "engine/platform/TempFolder.h"
#include "support/GameProcess.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

namespace {

int RunTamblor(const std::string& args, const std::filesystem::path& prefs, std::string& output) {
    auto run = testing_support::RunTamblor(prefs, args);
    output += run.output;
    return run.exitCode;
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
