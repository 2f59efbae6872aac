// The real executable, started in the menu: the back key asks, and answering "Quit" ends the run on its
// own, long before its frame limit.
#include "support/TempFolder.h"
#include "support/GameProcess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

TEST(MenuQuitRun, BackThenQuitEndsTheGameCleanly) {
    testing_support::TempFolder folder;
    const auto replay = folder.Path() / "quit.jsonl";
    // Escape once the menu is up (frame 130), then the question's Quit button (screen 760, 640).
    std::ofstream(replay) << R"({"frame": 130, "type": "keydown", "scancode": 41, "key": 27, "repeat": false}
{"frame": 132, "type": "keyup", "scancode": 41, "key": 27, "repeat": false}
{"frame": 150, "type": "mousedown", "button": 1, "x": 760, "y": 640}
{"frame": 152, "type": "mouseup", "button": 1, "x": 760, "y": 640}
)";
    const auto run = testing_support::RunTamblor(
        folder.Path(), "--headless --level MainMenuScene --frames 1000 --replay '" + replay.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::smatch found;
    ASSERT_TRUE(std::regex_search(run.output, found, std::regex("quit after ([0-9]+) frames"))) << run.output;
    const int frames = std::stoi(found[1]);
    EXPECT_GE(frames, 152) << "not before the answer";
    EXPECT_LT(frames, 200) << "the answer ends the run";
}
