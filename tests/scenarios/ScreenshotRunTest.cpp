/*
 * Runs the game headless with command-line arguments and judges it by its exit code, its printed
 * output and the PNG it writes. Each test keeps its files in a temporary folder, which also serves
 * as the preferences folder for its runs. Pictures are loaded back with SDL_image and checked by
 * size or by pixel colour. The gallery test needs two runs in order, since the frame to shoot is
 * worked out from the first run's output.
 */
#include "support/TempFolder.h"
#include "support/GameProcess.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// Output is appended, not replaced, so a caller that searches the text of a second run has to
// clear the string first.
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
    EXPECT_EQ(RunTamblor("--headless --frames 5 --screenshot '" + shot.string() + "'", folder.Path(), output), 0)
        << output;
    EXPECT_NE(output.find("quit after 5 frames"), std::string::npos) << output;
    SDL_Surface* image = IMG_Load(shot.string().c_str());
    ASSERT_TRUE(image) << output;
    EXPECT_EQ(image->w, 1920);
    EXPECT_EQ(image->h, 1080);
    SDL_FreeSurface(image);

    output.clear();
    // The folder "missing" is never created, so the picture cannot be written and the run has to
    // end with exit code 1.
    const auto nowhere = folder.Path() / "missing" / "frame.png";
    EXPECT_EQ(RunTamblor("--headless --screenshot '" + nowhere.string() + "'", folder.Path(), output), 1) << output;
    EXPECT_NE(output.find("no screenshot written"), std::string::npos) << output;
}

TEST(ScreenshotRun, AReplayWithoutFramesShootsTheFrameWhereItEnds) {
    testing_support::TempFolder folder;
    const auto replay = folder.Path() / "late.jsonl";
    // A lone key release with no press before it: its job is to put the recording's end at frame
    // 240, giving 240 + 180 = 420 frames.
    std::ofstream(replay) << R"({"frame":240,"type":"keyup","scancode":79,"key":1073741903,"repeat":false})"
                          << "\n";
    const auto shot = folder.Path() / "end.png";
    std::string output;
    ASSERT_EQ(RunTamblor("--headless --replay '" + replay.string() + "' --screenshot '" + shot.string() + "'",
                         folder.Path(), output),
              0)
        << output;
    EXPECT_NE(output.find("quit after 420 frames"), std::string::npos) << output; // last event + 180 to settle
    SDL_Surface* image = IMG_Load(shot.string().c_str());
    ASSERT_TRUE(image) << output;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_TRUE(rgb);
    // The top-left corner shows the level's sky, not the loading screen of the first frames.
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(static_cast<Uint32*>(rgb->pixels)[rgb->w * 5 + 5], rgb->format, &r, &g, &b, &a);
    EXPECT_GT(b, 200) << int(r) << "," << int(g) << "," << int(b);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(image);
}

TEST(ScreenshotRun, GalleryAnimationPageDrawsTheCharacterArt) {
    testing_support::TempFolder folder;
    std::string output;
    // Where the page falls in the gallery, from a run that turns through it.
    ASSERT_EQ(RunTamblor("--headless --gallery --frames 2400", folder.Path(), output), 0) << output;
    // The page number stands before the title, so the search goes back from the title to the
    // nearest "Gallery page "; stoi then stops at the first non-digit.
    const auto at = output.find(": Animation: character - ");
    ASSERT_NE(at, std::string::npos) << output;
    const auto number = output.rfind("Gallery page ", at) + std::string("Gallery page ").size();
    const int page = std::stoi(output.substr(number));

    const auto shot = folder.Path() / "animation.png";
    // Aims at the middle of the page's 180 frames, away from both turns: page 3 gives 2 * 180 + 90
    // = 450.
    const int frame = (page - 1) * 180 + 90; // pages turn every 3 s of 60 frames
    output.clear();
    ASSERT_EQ(
        RunTamblor("--headless --gallery --frames " + std::to_string(frame) + " --screenshot '" + shot.string() + "'",
                   folder.Path(), output),
        0)
        << output;
    SDL_Surface* loaded = IMG_Load(shot.string().c_str());
    ASSERT_TRUE(loaded) << output;
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(image);
    // The builder's vest is the only strong orange on the page: without the art there is none.
    int orange = 0;
    const auto* pixels = static_cast<const uint8_t*>(image->pixels);
    for (int y = 0; y < image->h; ++y)
        for (int x = 0; x < image->w; ++x) {
            const uint8_t* p = pixels + y * image->pitch + x * 4;
            // The upper limit on green keeps yellow out and the one on blue keeps white out: (240,
            // 130, 40) counts, (240, 200, 40) does not.
            if (p[0] > 200 && p[1] > 80 && p[1] < 170 && p[2] < 80) ++orange;
        }
    SDL_FreeSurface(image);
    EXPECT_GT(orange, 12 * 200) << "twelve builders should show their vests\n" << output;
}
