/*
 * Runs the engine in automatic output mode against SDL drivers chosen through the environment: one
 * that does not exist, one that writes to disk and the dummy. Each test sets its driver before
 * creating the engine, because SDL looks the name up when audio is initialised. The test then
 * starts an event and moves it along with Update, checking playback state and captured log
 * entries.
 */
#include "support/AudioMeter.h"
#include "support/AudioTestBank.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

using namespace engine;
using namespace engine::audio;

// Each test runs in its own process (ctest), so choosing the SDL audio driver here is safe.

TEST(AudioOutput, NoDeviceFallsBackToSilentWithOneWarningAndTimeStillRuns) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    LogCapture log;
    auto e = AudioEngine::Create({audiotest::BankPath(), audiotest::SoundDir(), OutputMode::Auto});
    EXPECT_FALSE(e->HasDevice());
    EXPECT_EQ(e->Mode(), OutputMode::Silent);
    EXPECT_EQ(log.Count(LogLevel::Warning, "No audio device could be opened"), 1u);
    EXPECT_EQ(log.Entries().size(), 1u);

    EventInstance win = e->CreateInstance("event:/UI/Win");
    win.Start();
    e->Update(1.0f / 60);
    EXPECT_EQ(win.GetPlaybackState(), PlaybackState::Playing);
    // Together with the update above this makes 171 steps of 1/60 s, or 2.85 s. Nothing sleeps
    // here, so without a device the time passed to Update alone must carry the sting to its end.
    for (int i = 0; i < 170; ++i) e->Update(1.0f / 60);
    EXPECT_EQ(win.GetPlaybackState(), PlaybackState::Stopped); // the 2.6 s sting is over after 2.85 s
    EXPECT_TRUE(e->Captured().empty());
}

TEST(AudioOutput, RealMixerPlaysThroughSdlMixer) {
    // SDL's "disk" driver is a real device that writes what it is given to a file we can measure.
    std::string file = std::string(TAMBLOR_GENERATED_DIR) + "/sdl_disk_output.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    // The disk driver waits this many milliseconds between buffers instead of pacing itself by
    // their length.
    setenv("SDL_DISKAUDIODELAY", "5", 1);
    LogCapture log;
    {
        // The engine lives in its own scope so that it is destroyed, and its output shut down,
        // before the file is read back.
        auto e = AudioEngine::Create({audiotest::BankPath(), audiotest::SoundDir(), OutputMode::Auto});
        ASSERT_TRUE(e->HasDevice()) << (log.Entries().empty() ? "" : log.Entries().front().text);
        EXPECT_NE(e->DescribeOutput().find("disk"), std::string::npos);
        EventInstance win = e->CreateInstance("event:/UI/Win");
        win.Start();
        auto start = std::chrono::steady_clock::now();
        // The wall-clock limit keeps a stalled device from hanging the test; the state check after
        // the loop tells a finished sting from a timeout.
        while (win.GetPlaybackState() != PlaybackState::Stopped &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
            e->Update(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(win.GetPlaybackState(), PlaybackState::Stopped);
    }
    EXPECT_TRUE(log.Entries().empty());
    // The device format is whatever SDL chose; any non-zero byte means our mix reached it.
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_GT(bytes.size(), 44100u);
    size_t loud = std::count_if(bytes.begin(), bytes.end(), [](char b) { return b != 0; });
    // Asking for a tenth of the bytes means a few stray non-zero ones cannot pass for sound.
    EXPECT_GT(loud, bytes.size() / 10);
}

TEST(AudioOutput, DummyDriverRunsCleanly) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    LogCapture log;
    auto e = AudioEngine::Create({audiotest::BankPath(), audiotest::SoundDir(), OutputMode::Auto});
    EventInstance music = e->CreateInstance("event:/Music/Game");
    music.Start();
    // Twenty rounds give the engine a third of a second and the driver at least 100 ms of real
    // time.
    for (int i = 0; i < 20; ++i) {
        e->Update(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_NE(music.GetPlaybackState(), PlaybackState::Stopped);
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().text;
}
