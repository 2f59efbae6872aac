#include "support/AudioMeter.h"
#include "support/AudioTestBank.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;
using namespace engine::audio;
using namespace audiotest;

namespace {
// What we call audible and silent in a render of the mix (full scale = 1).
constexpr double AUDIBLE_RMS_FLOOR_DB = -30; // the win sting must be louder than this
constexpr float SILENCE_PEAK = 1e-6f;
} // namespace

TEST(AudioEngine, GameBankLoadsWithEveryEventSoundAndTheFourBuses) {
    LogCapture log;
    auto e = OfflineEngine();
    for (const char* bus : {"bus:/", "bus:/Music_Channel", "bus:/Ambient_Channel", "bus:/Sound_FX_Channel"})
        EXPECT_TRUE(e->GetBus(bus).IsValid()) << bus;
    EXPECT_GE(e->Bank().Events().size(), 22u);
    for (auto& [path, ev] : e->Bank().Events()) {
        ASSERT_FALSE(ev.sounds.empty()) << path;
        for (auto& s : ev.sounds) EXPECT_TRUE(s.clip && s.clip->Frames() > 0) << path << " " << s.file;
    }
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().text;
}

TEST(AudioEngine, InstanceStatesFollowTime) {
    auto e = OfflineEngine();
    // One-shot: stopped until started, starting until mixed, playing, then stopped at its end.
    EventInstance click = e->CreateInstance("event:/UI/ButtonClick");
    ASSERT_TRUE(click.IsValid());
    EXPECT_EQ(click.GetPlaybackState(), PlaybackState::Stopped);
    click.Start();
    EXPECT_EQ(click.GetPlaybackState(), PlaybackState::Starting);
    e->Update(1.0f / 60);
    EXPECT_EQ(click.GetPlaybackState(), PlaybackState::Playing);
    RenderFor(*e, 0.2);
    EXPECT_EQ(click.GetPlaybackState(), PlaybackState::Stopped);
    EXPECT_TRUE(click.IsValid()); // not released: it can be started again
    click.Start();
    e->Update(1.0f / 60);
    EXPECT_EQ(click.GetPlaybackState(), PlaybackState::Playing);
    click.Release();
    RenderFor(*e, 0.2);
    EXPECT_FALSE(click.IsValid());

    // Loop with a fade-out: stopping, then stopped; an immediate stop skips the fade.
    EventInstance rotation = e->CreateInstance("event:/Level/Rotation");
    rotation.Start();
    RenderFor(*e, 2.5);
    EXPECT_EQ(rotation.GetPlaybackState(), PlaybackState::Playing);
    rotation.Stop(StopMode::AllowFadeout);
    EXPECT_EQ(rotation.GetPlaybackState(), PlaybackState::Stopping);
    RenderFor(*e, 0.2);
    EXPECT_EQ(rotation.GetPlaybackState(), PlaybackState::Stopped);
    rotation.Start();
    e->Update(1.0f / 60);
    rotation.Stop(StopMode::Immediate);
    EXPECT_EQ(rotation.GetPlaybackState(), PlaybackState::Stopped);
    RenderFor(*e, 1.0 / 60); // the few milliseconds of de-click fade
    EXPECT_EQ(audiotest::Peak(RenderFor(*e, 0.1)), 0.0f);
}

TEST(AudioEngine, HoldingEventSustainsUntilStopped) {
    SoundBank bank;
    ASSERT_TRUE(bank.LoadFromText(R"({"events": {"event:/Hold": {"sustain": true, "sounds": ["button_click.wav"]}}})",
                                  "test bank", SoundDir()));
    auto e = AudioEngine::Create(std::move(bank), OutputMode::Offline);
    EventInstance hold = e->CreateInstance("event:/Hold");
    hold.Start();
    RenderFor(*e, 0.3);
    EXPECT_EQ(hold.GetPlaybackState(), PlaybackState::Sustaining);
    hold.Stop();
    EXPECT_EQ(hold.GetPlaybackState(), PlaybackState::Stopped);
}

TEST(AudioEngine, UnknownOrEmptyEventIsSilentAndWarnsOnce) {
    LogCapture log;
    auto e = OfflineEngine();
    for (int i = 0; i < 3; ++i) {
        EventInstance none = e->CreateInstance("event:/No/Such");
        EXPECT_FALSE(none.IsValid());
        none.Start();
        none.SetParameter("area", 1);
        EXPECT_EQ(none.GetPlaybackState(), PlaybackState::Stopped);
        e->PlayOneShot("event:/No/Such", {1, 2});
    }
    EXPECT_EQ(log.Count(LogLevel::Warning, "event:/No/Such"), 1u);
    EXPECT_FALSE(e->GetBus("bus:/Nope").IsValid());
    EXPECT_EQ(e->InstanceCount(), 0u);
    EXPECT_EQ(audiotest::Peak(RenderFor(*e, 0.1)), 0.0f);
}

TEST(AudioEngine, WinStingIsAudibleAndMasterAtZeroIsSilence) {
    auto e = OfflineEngine();
    e->PlayOneShot("event:/UI/Win", {0, 0});
    auto sting = RenderFor(*e, 2.7);
    double db = ToDb(Rms(sting));
    EXPECT_GT(db, AUDIBLE_RMS_FLOOR_DB) << "win sting RMS " << db << " dBFS";
    std::string error;
    ASSERT_TRUE(e->WriteCapture(std::string(TAMBLOR_GENERATED_DIR) + "/win_render.wav", error)) << error;

    e->GetBus("bus:/").SetVolume(0);
    e->PlayOneShot("event:/UI/Win", {0, 0});
    EventInstance music = e->CreateInstance("event:/Music/Game");
    music.Start();
    EXPECT_LT(audiotest::Peak(RenderFor(*e, 1.0)), SILENCE_PEAK);
    // and back on: the bus volume is all that changed
    e->GetBus("bus:/").SetVolume(1);
    EXPECT_GT(ToDb(Rms(RenderFor(*e, 1.0))), AUDIBLE_RMS_FLOOR_DB);
}

TEST(AudioEngine, ChannelBusScalesOnlyItsOwnSounds) {
    auto e = OfflineEngine();
    EventInstance music = e->CreateInstance("event:/Music/Game");
    music.Start();
    double full = Rms(RenderFor(*e, 2.0));
    e->GetBus("bus:/Sound_FX_Channel").SetVolume(0);
    double sfxOff = Rms(RenderFor(*e, 2.0));
    e->GetBus("bus:/Music_Channel").SetVolume(0.25f);
    double quarter = Rms(RenderFor(*e, 2.0));
    EXPECT_NEAR(sfxOff / full, 1.0, 0.35); // another stretch of the same music
    EXPECT_LT(quarter, sfxOff * 0.4);
    EXPECT_GT(quarter, sfxOff * 0.12);
}

TEST(AudioEngine, MusicAreaSwitchesBetweenItsTwoSections) {
    auto render = [](float area) {
        auto e = OfflineEngine();
        EventInstance music = e->CreateInstance("event:/Music/Game");
        music.Start();
        EXPECT_TRUE(music.SetParameter("area", area));
        return RenderFor(*e, 4.0);
    };
    auto first = render(0), second = render(1);
    ASSERT_EQ(first.size(), second.size());
    std::vector<float> diff(first.size());
    for (size_t i = 0; i < diff.size(); ++i) diff[i] = first[i] - second[i];
    // Different parts, not the same part louder or softer: the difference is as loud as either.
    EXPECT_GT(Rms(diff), 0.5 * std::min(Rms(first), Rms(second)));
    EXPECT_GT(ToDb(Rms(first)), AUDIBLE_RMS_FLOOR_DB);
    EXPECT_GT(ToDb(Rms(second)), AUDIBLE_RMS_FLOOR_DB);

    // Switching while playing cross-fades into the other section and keeps one instance.
    auto e = OfflineEngine();
    EventInstance music = e->CreateInstance("event:/Music/Game");
    music.Start();
    RenderFor(*e, 1.0);
    music.SetParameter("area", 5); // clamped to the range
    EXPECT_FLOAT_EQ(music.GetParameter("area"), 1.0f);
    RenderFor(*e, 2.0);
    EXPECT_EQ(e->InstanceCount(), 1u);
    EXPECT_EQ(e->GetMixer().ActiveVoiceCount(), 2);
}

TEST(AudioEngine, EveryLoopJoinsItsStartWithoutAClick) {
    // A click is a step at the seam bigger than the sound makes by itself: we accept a seam step up
    // to 0.01 of full scale, or up to the largest step within 10 ms either side of the seam.
    constexpr float SEAM_ABSOLUTE = 0.01f;
    constexpr size_t WINDOW = 441;
    auto e = OfflineEngine();
    int loops = 0;
    for (auto& [path, ev] : e->Bank().Events()) {
        if (!ev.loop) continue;
        for (auto& s : ev.sounds) {
            ++loops;
            Seam seam = MeasureSeam(s.clip->samples, s.clip->channels, WINDOW);
            EXPECT_TRUE(seam.jump <= SEAM_ABSOLUTE || seam.jump <= seam.nearby)
                << s.file << " seam " << seam.jump << " nearby " << seam.nearby;
        }
    }
    EXPECT_EQ(loops, 11); // the mixer's pouring rumble is the eleventh

    // And through the mixer: two rounds of the footsteps loop have no step larger than the sound's own.
    auto steps = e->CreateInstance("event:/Player/Footsteps");
    steps.Start();
    auto out = RenderFor(*e, 1.5);
    float largestOwnStep = 0;
    const auto& clip = *e->Bank().FindEvent("event:/Player/Footsteps")->sounds[0].clip;
    for (size_t i = 1; i < clip.samples.size(); ++i)
        largestOwnStep = std::max(largestOwnStep, std::fabs(clip.Sample(i) - clip.Sample(i - 1)));
    float largestRenderedStep = 0;
    for (size_t i = 2; i < out.size(); ++i)
        largestRenderedStep = std::max(largestRenderedStep, std::fabs(out[i] - out[i - 2]));
    EXPECT_LE(largestRenderedStep, largestOwnStep * 1.05f);
}

TEST(AudioEngine, SpatialOneShotIsPannedFromTheListener) {
    auto e = OfflineEngine();
    e->SetListenerPosition({10, 0});
    e->PlayOneShot("event:/Objects/CrateHit", {0, 0}); // 10 units left of the camera
    auto out = RenderFor(*e, 0.5);
    double left = 0, right = 0;
    for (size_t i = 0; i < out.size(); i += 2) {
        left += out[i] * out[i];
        right += out[i + 1] * out[i + 1];
    }
    EXPECT_GT(left, right * 3);
    e->PlayOneShot("event:/UI/ButtonClick", {-100, 0}); // not spatial: centred wherever it is
    out = RenderFor(*e, 0.1);
    left = right = 0;
    for (size_t i = 0; i < out.size(); i += 2) {
        left += out[i] * out[i];
        right += out[i + 1] * out[i + 1];
    }
    EXPECT_NEAR(left, right, left * 1e-3);
}
