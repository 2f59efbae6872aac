// Clips keep the 16-bit samples of their files; files in another rate or layout are converted once.
#include "engine/audio/AudioClip.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using engine::audio::AudioClip;

TEST(AudioClip, WavFilesLoadAsSixteenBitAtTheMixersRate) {
    testing_support::TempFolder folder;
    struct Case {
        const char* name;
        int channels, rate;
        int expectedChannels;
        double expectedFrames;
    };
    const Case cases[] = {
        {"stereo at the mixer's rate", 2, 44100, 2, 4410},
        {"mono at the mixer's rate", 1, 44100, 1, 4410},
        {"mono at half the rate", 1, 22050, 1, 4410},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A tenth of a second of a 441 Hz tone.
        const int frames = c.rate / 10;
        std::vector<float> tone(static_cast<size_t>(frames * c.channels));
        for (int i = 0; i < frames; ++i)
            for (int ch = 0; ch < c.channels; ++ch)
                tone[static_cast<size_t>(i * c.channels + ch)] = 0.5f * std::sin(6.2831853f * 441.0f * i / c.rate);
        const std::string file = (folder.Path() / "tone.wav").string();
        std::string error;
        ASSERT_TRUE(engine::audio::WriteWav(file, tone.data(), frames, c.channels, c.rate, error)) << error;

        auto clip = AudioClip::LoadWav(file, error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->channels, c.expectedChannels);
        EXPECT_NEAR(static_cast<double>(clip->Frames()), c.expectedFrames, 8);
        // A quarter period in, the tone is at its peak.
        EXPECT_NEAR(clip->Sample(static_cast<size_t>(25 * clip->channels)), 0.5f, 0.01f);
        if (c.rate == AudioClip::SAMPLE_RATE) { // nothing to convert: the very samples of the file
            for (size_t i = 0; i < tone.size(); ++i)
                ASSERT_EQ(clip->samples[i], static_cast<int16_t>(std::clamp(tone[i], -1.0f, 1.0f) * 32767.0f)) << i;
        }
    }
    std::string error;
    EXPECT_FALSE(AudioClip::LoadWav((folder.Path() / "missing.wav").string(), error));
    EXPECT_FALSE(error.empty());
}
