/*
 * Plays events through emitters on nodes and steps the world by hand to see what the audio engine
 * does. The engine is an offline one, so the tests count its live instances and measure the
 * samples it captured instead of listening. Sound advances with the world's frames, which is why
 * the checks on fading, ending and panning come after a number of ticks.
 */
#include "support/AudioMeter.h"
#include "support/AudioTestBank.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::audio;

namespace {
struct AudioWorld {
    World world;
    AudioSystem& audio;
    // The world is declared first because the reference is bound to a system that is added to it.
    AudioWorld() : audio(world.AddSystem<AudioSystem>(SystemOrder::Audio, audiotest::OfflineEngine())) {}
    // Steps of a sixtieth of a second, so 30 frames are half a second of sound.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Tick(1.0f / 60);
    }
};
} // namespace

TEST(AudioEmitter, PlaysFromTheStartStopsAndReportsPlaying) {
    AudioWorld w;
    Node* crate = w.world.CreateNode("crate");
    auto* emitter = crate->AddComponent<AudioEmitter>("event:/Objects/CrateFalling");
    EXPECT_FALSE(emitter->IsPlaying());
    emitter->Play();
    EXPECT_TRUE(emitter->IsPlaying());
    w.Frames(3);
    EXPECT_EQ(emitter->Instance().GetPlaybackState(), PlaybackState::Playing);
    // The handle is kept before the second Play, as the emitter then holds another one.
    EventInstance first = emitter->Instance();
    emitter->Play(); // from the beginning: a fresh instance, the old one goes
    EXPECT_FALSE(first == emitter->Instance());
    w.Frames(10); // the old one fades out, then is freed
    // Without the wait the old instance could still be fading and the count would be 2.
    EXPECT_EQ(w.audio.Engine().InstanceCount(), 1u);
    emitter->Stop();
    EXPECT_FALSE(emitter->IsPlaying());
    w.Frames(10); // past the fade-out
    EXPECT_EQ(w.audio.Engine().InstanceCount(), 0u);

    // A one-shot emitter stops being "playing" when its sound ends, by time alone.
    emitter->SetEvent("event:/Player/Jump");
    emitter->Play();
    w.Frames(2);
    EXPECT_TRUE(emitter->IsPlaying());
    // Nobody calls Stop here; half a second is enough for the jump to end by itself.
    w.Frames(30);
    EXPECT_FALSE(emitter->IsPlaying());
}

TEST(AudioEmitter, DestroyingTheNodeStopsItsSound) {
    AudioWorld w;
    Node* goose = w.world.CreateNode("goose");
    goose->AddComponent<AudioEmitter>("event:/Goose/Scream")->Play();
    w.Frames(2);
    EXPECT_EQ(w.audio.Engine().InstanceCount(), 1u);
    w.world.Destroy(goose);
    w.Frames(2);
    EXPECT_EQ(w.audio.Engine().InstanceCount(), 0u);
    // Drops what was heard up to the stop, so the next tenth of a second has to be exactly silent.
    w.audio.Engine().ClearCapture();
    w.Frames(6);
    EXPECT_EQ(audiotest::Peak(w.audio.Engine().Captured()), 0.0f);
}

TEST(AudioEmitter, FollowsItsNodeAndIsPannedFromTheListenerNode) {
    AudioWorld w;
    Node* camera = w.world.CreateNode("camera");
    w.audio.SetListener(camera);
    Node* enemy = w.world.CreateNode("enemy");
    enemy->SetPosition({-12, 0, 0});
    enemy->AddComponent<AudioEmitter>("event:/Enemy/Footsteps")->Play();
    w.Frames(30);
    auto balance = [&] {
        auto& out = w.audio.Engine().Captured();
        double l = 0, r = 0;
        // Samples are interleaved, left then right. The result is the left side's share of the
        // energy: 1 is fully left, 0.5 is centred. Pure silence gives 0/0, which is not a number
        // and fails both comparisons, so a mute emitter can't pass.
        for (size_t i = 0; i < out.size(); i += 2) l += out[i] * out[i], r += out[i + 1] * out[i + 1];
        return l / (l + r);
    };
    EXPECT_GT(balance(), 0.8);
    enemy->SetPosition({12, 0, 0});
    // Lets the new position take effect before the capture is cleared, or sound from the left
    // would be mixed into the measurement.
    w.Frames(2);
    w.audio.Engine().ClearCapture();
    w.Frames(60);
    EXPECT_LT(balance(), 0.2);
}

TEST(AudioEmitter, WithoutAnAudioSystemItWarnsOnceAndDoesNothing) {
    // Has to exist before the first Play, or the one warning would be missed.
    LogCapture log;
    World world;
    auto* emitter = world.CreateNode("lonely")->AddComponent<AudioEmitter>("event:/UI/Win");
    emitter->Play();
    emitter->Play();
    EXPECT_FALSE(emitter->IsPlaying());
    EXPECT_EQ(log.Count(LogLevel::Warning, "no audio system"), 1u);
}
