/*
 * Plays generated sine clips through a bare mixer, without a bank or engine, and measures the
 * rendered samples. The tests set up buses and voices, render a fixed number of frames, then
 * compare loudness, ear balance or sample steps with values worked out from the sine. Rendering is
 * what moves a voice forward, so the order of Play, Stop and Render calls matters.
 */
#include "support/AudioMeter.h"
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine::audio;

namespace {

// Builds a half-scale sine with the same value in each channel of a frame. The length is cut to
// whole frames, so a clip loops smoothly only when hz times seconds is a whole number: 400 Hz for
// 0.01 s gives 4 cycles.
std::shared_ptr<AudioClip> Sine(float hz, float seconds, int channels = 1) {
    auto clip = std::make_shared<AudioClip>();
    clip->channels = channels;
    int64_t n = static_cast<int64_t>(seconds * AudioClip::SAMPLE_RATE);
    for (int64_t i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c)
            clip->samples.push_back(
                AudioClip::FromFloat(0.5f * std::sin(6.2831853f * hz * i / AudioClip::SAMPLE_RATE)));
    return clip;
}

// Returns interleaved samples, CHANNELS per frame. A second call on the same mixer continues where
// the first stopped.
std::vector<float> Render(Mixer& m, int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * Mixer::CHANNELS);
    m.Render(out.data(), frames);
    return out;
}

} // namespace

TEST(Mixer, BusVolumesMultiplyDownTheTree) {
    struct Case {
        float root, child, grandchild, expectedGain;
    };
    const Case cases[] = {
        {1, 1, 1, 1}, {0.5f, 1, 1, 0.5f}, {0.5f, 0.5f, 1, 0.25f}, {1, 0.5f, 0.5f, 0.25f}, {0, 1, 1, 0}};
    for (const Case& c : cases) {
        Mixer m;
        int child = m.AddBus(0);
        int grandchild = m.AddBus(child);
        m.SetBusVolume(0, c.root);
        m.SetBusVolume(child, c.child);
        m.SetBusVolume(grandchild, c.grandchild);
        // The voice sits on the deepest bus, so all three volumes lie on its path. With 1, 0.5 and
        // 0.5 the gain is 0.25 and the expected RMS about 0.088.
        m.Play({Sine(440, 1), true, 1, 0, grandchild});
        auto out = Render(m, 8192);
        // A centred mono sine of amplitude 0.5 has RMS 0.5/sqrt(2) in each ear.
        EXPECT_NEAR(audiotest::Rms(out), c.expectedGain * 0.5 / std::sqrt(2.0), 0.01)
            << c.root << " " << c.child << " " << c.grandchild;
        EXPECT_FLOAT_EQ(m.EffectiveBusVolume(grandchild), c.expectedGain);
    }
}

TEST(Mixer, PanMovesEnergyBetweenEarsAndCentreIsEqual) {
    for (float pan : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
        Mixer m;
        m.Play({Sine(300, 1), true, 1, pan, 0});
        auto out = Render(m, 4096);
        double left = 0, right = 0;
        // Even samples belong to the left ear and odd ones to the right.
        for (size_t i = 0; i < out.size(); i += 2) {
            left += out[i] * out[i];
            right += out[i + 1] * out[i + 1];
        }
        if (pan < 0)
            EXPECT_GT(left, right * 2) << pan;
        else if (pan > 0)
            EXPECT_GT(right, left * 2) << pan;
        else
            EXPECT_NEAR(left, right, left * 1e-4);
    }
}

TEST(Mixer, OneShotEndsLoopGoesOnAndStopFadesWithoutAClick) {
    Mixer m;
    auto oneShot = m.Play({Sine(440, 0.01f), false, 1, 0, 0});
    auto loop = m.Play({Sine(400, 0.01f), true, 1, 0, 0}); // whole cycles, so the clip loops smoothly
    Render(m, 2000);
    EXPECT_FALSE(m.IsActive(oneShot));
    EXPECT_TRUE(m.IsActive(loop));
    // The count runs on across loop rounds; it does not wrap at the clip's length.
    EXPECT_EQ(m.FramesPlayed(loop), 2000);

    // Stopping mid-wave must not drop from full swing to zero in one sample.
    m.Stop(loop);
    // A stopped voice counts as inactive at once, although its fade is still to be rendered.
    EXPECT_FALSE(m.IsActive(loop));
    auto tail = Render(m, 1024);
    float maxStep = 0;
    // Neighbours in one ear are two samples apart; comparing adjacent samples would mix the ears.
    for (size_t i = 2; i < tail.size(); i += 2) maxStep = std::max(maxStep, std::fabs(tail[i] - tail[i - 2]));
    EXPECT_LT(maxStep, 0.05f); // a 400 Hz sine at 0.5 moves at most 0.029 per sample
    // The fade must be over within one block, which is 2 * BLOCK samples in stereo; after that the
    // output is exactly zero.
    EXPECT_EQ(audiotest::Peak(std::vector<float>(tail.begin() + 2 * Mixer::BLOCK, tail.end())), 0.0f);
    EXPECT_EQ(m.ActiveVoiceCount(), 0);
}

TEST(Mixer, StaleVoiceIdsAreIgnoredAfterTheSlotIsReused) {
    Mixer m;
    auto first = m.Play({Sine(440, 0.001f), false, 1, 0, 0});
    Render(m, 256);
    auto second = m.Play({Sine(440, 1), true, 1, 0, 0});
    // The first clip lasts about a millisecond and ended during the render. Its old id must
    // neither mute nor stop the voice that came after it.
    m.SetGain(first, 0);
    m.Stop(first);
    EXPECT_TRUE(m.IsActive(second));
    EXPECT_GT(audiotest::Rms(Render(m, 1024)), 0.1);
}
