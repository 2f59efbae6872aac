/*
 * Sends SDL events through the one-line text form of a recording and back, and checks that broken
 * recordings are refused with the file, line and field named. The first test writes each event,
 * parses the line and writes it again. The second puts each bad text into a temporary file and
 * loads it.
 */
#include "support/TempFolder.h"
#include "engine/input/InputRecording.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace engine::input;

namespace {
// Zeroes the whole event first, so fields not set here have a known value. The state follows from
// the type: pressed for SDL_KEYDOWN, released otherwise.
SDL_Event Key(Uint32 type, SDL_Scancode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.keysym.sym = SDL_GetKeyFromScancode(code);
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
}
} // namespace

TEST(InputRecording, DeviceEventsSurviveTheTextForm) {
    std::vector<SDL_Event> events;
    events.push_back(Key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT));
    events.push_back(Key(SDL_KEYUP, SDL_SCANCODE_RIGHT));
    SDL_Event finger{};
    finger.type = SDL_FINGERMOTION;
    finger.tfinger.fingerId = 3;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.75f;
    // These fractions are exact in binary, so rounding cannot hide a loss in the text.
    finger.tfinger.dx = -0.125f;
    events.push_back(finger);
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONDOWN;
    mouse.button.button = SDL_BUTTON_LEFT;
    mouse.button.x = 640;
    mouse.button.y = 360;
    events.push_back(mouse);
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    axis.caxis.value = -32000;
    events.push_back(axis);

    for (size_t i = 0; i < events.size(); ++i) {
        // Gives the five events the frames 7 to 11, so a frame number that is dropped or fixed
        // would show.
        auto line = InputRecordingFormat::ToLine(7 + i, events[i]);
        ASSERT_TRUE(line) << i;
        std::string error;
        auto back = InputRecordingFormat::FromLine(*line, error);
        ASSERT_TRUE(back) << *line << ": " << error;
        EXPECT_EQ(back->frame, 7 + i);
        EXPECT_EQ(back->event.type, events[i].type);
        // SDL_Event is a union with no equality operator, so the written lines are compared. This
        // covers just the fields that the format stores.
        EXPECT_EQ(InputRecordingFormat::ToLine(7 + i, back->event), line);
    }
    // Quitting is not device input, so there is no line for it.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(InputRecordingFormat::ToLine(1, quit));
}

TEST(InputRecording, BadRecordingsNameTheLineAndTheField) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // Lines count from 1. A good first line in the cases expecting :2: shows that the number
    // follows the fault.
    const std::vector<Case> cases{
        {"{\"frame\":1,\"type\":\"keydown\",\"scancode\":79,\"key\":1073741903}\nnot json\n", ":2: not valid JSON"},
        {"{\"frame\":1,\"type\":\"warp\"}\n", ":1: type: unknown event type 'warp'"},
        {"{\"frame\":\"one\",\"type\":\"keyup\"}\n", ":1: frame: expected integer"},
        {"{\"frame\":5,\"type\":\"keyup\",\"scancode\":79,\"key\":1}\n{\"frame\":4,\"type\":\"keyup\",\"scancode\":79,"
         "\"key\":1}\n",
         ":2: frame: frames must not go back"},
        {"{\"frame\":1,\"type\":\"keyup\",\"scancode\":99999,\"key\":1}\n", ":1: scancode: out of range"},
        {"{\"frame\":1,\"type\":[[[[[[1]]]]]]}\n", ":1: nested deeper than"},
    };
    const auto path = testing_support::UniqueTempPath("tamblor_bad_recording");
    for (auto& c : cases) {
        // The temporary stream replaces the old contents and closes at the end of this statement,
        // so Load sees the complete text.
        std::ofstream(path) << c.text;
        std::string error;
        EXPECT_FALSE(InputRecordingFormat::Load(path.string(), error)) << c.text;
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
    std::filesystem::remove(path);
}
