/*
 * Puts boxes into a small physics world and checks which hit sounds and falling loops their motion
 * causes. Each test builds its own SoundTestWorld, sets velocities through Launch, advances whole
 * frames and then reads either the recorded one-shots or the state of a crate's emitter. A speed
 * is measured in one frame and acted on in a later one, so the number of frames run between a
 * launch and a check matters. The pause test works on the real sound service instead of the
 * recording one.
 */
#include "SoundTestWorld.h"

#include "Code/Runtime/Sound/BoxSoundComponent.h"

#include <gtest/gtest.h>

using namespace soundtest;
using Tamblor::Code::Runtime::Sound::BoxSoundComponent;
using Tamblor::Code::Runtime::Sound::ObjectSoundComponent;

namespace {

// Weightless, undamped: the speed measured after each frame is exactly the speed it was given.
void Launch(engine::Component& c, engine::Vec2 velocity) {
    auto& body = BodyOf(c);
    body.SetGravityScale(0);
    body.SetVelocity(velocity);
}

BoxSoundComponent* Crate(SoundTestWorld& w, engine::Vec2 at) {
    // The loop emitter sits on a child node and is handed over here, before a frame has run, so
    // the crate has it from its first update.
    auto* crate = w.Body<BoxSoundComponent>(at, "Crate");
    crate->SetHitGround("event:/Objects/CrateHit");
    engine::Node* loop = w.world.CreateNode("FallingSound", &crate->GetNode());
    crate->SetFallingEmitter(loop->AddComponent<engine::audio::AudioEmitter>("event:/Objects/CrateFalling"));
    return crate;
}

} // namespace

TEST(ObjectSound, AHitSoundsOnlyFromTheMeasuredApproachSpeedOfTwoPointFourUp) {
    struct Case {
        float speed;
        size_t hits;
    };
    // The first two speeds sit on either side of the limit, which is inclusive: 2.39 stays silent
    // and 2.4 sounds. The world is rebuilt for each case so hits do not add up.
    for (Case c : {Case{2.39f, 0}, Case{2.4f, 1}, Case{5.0f, 1}}) {
        SoundTestWorld w;
        w.Floor();
        // The floor's top is at y = 0 and the box is 0.96 high, so its underside starts 1.02 above
        // the floor. At 2.39 units a second it needs about 0.43 s to land, which must fit in the
        // 60 frames below.
        auto* box = w.Body<ObjectSoundComponent>({0, 1.5f});
        box->SetHitGround("event:/Objects/ToolHit");
        Launch(*box, {0, -c.speed});
        w.Frames(60);
        EXPECT_EQ(w.recording.CountOneShots("event:/Objects/ToolHit"), c.hits) << "speed " << c.speed;
        if (c.hits) {
            EXPECT_NEAR(w.recording.oneShots.front().position.y, 0.48f, 0.1f); // where it landed
        }
    }
}

TEST(ObjectSound, ACratesFallingLoopFollowsItsSpeedAndAHardLandingCutsIt) {
    SoundTestWorld w;
    w.Floor();
    auto* falling = Crate(w, {0, 12});
    auto* sliding = Crate(w, {5, 3});
    Launch(*sliding, {7, 0}); // fast, then damped below the falling speed without touching anything
    BodyOf(*sliding).SetLinearDamping(1.0f);
    w.Frames(2); // measured after the first frame, heard from the second
    // This crate has only just begun to fall from rest, so it is still below the falling speed.
    EXPECT_FALSE(falling->FallingEmitter()->IsPlaying());
    EXPECT_TRUE(sliding->FallingEmitter()->IsPlaying());
    // Both emitters are registered although only one is playing.
    EXPECT_EQ(w.recording.levelEmitters.size(), 2u);

    int fastFrames = 0, loopFramesWhileSlow = 0;
    bool landed = false;
    for (int i = 0; i < 120 && !landed; ++i) {
        // Must be read before the frame runs, because the frame replaces it with a new
        // measurement.
        const float speed = falling->LastSpeed(); // what this frame's loop decision reads
        w.Frames(1);
        landed = w.recording.CountOneShots("event:/Objects/CrateHit") > 0;
        // The landing frame is left out of the counts: the hit cuts the loop there, however fast
        // the crate was in the measurement just read.
        if (landed) break;
        if (speed >= BoxSoundComponent::DEFAULT_FALLING_SPEED) {
            ++fastFrames;
            EXPECT_TRUE(falling->FallingEmitter()->IsPlaying()) << "frame " << i;
        } else if (falling->FallingEmitter()->IsPlaying()) {
            ++loopFramesWhileSlow;
        }
    }
    ASSERT_TRUE(landed);
    // Proves that the check inside the loop above really ran on fast frames.
    EXPECT_GT(fastFrames, 5);
    EXPECT_EQ(loopFramesWhileSlow, 0);
    EXPECT_FALSE(falling->FallingEmitter()->IsPlaying()) << "the landing stops the loop at once";
    EXPECT_LT(sliding->LastSpeed(), BoxSoundComponent::DEFAULT_FALLING_SPEED);
    EXPECT_FALSE(sliding->FallingEmitter()->IsPlaying());
}

TEST(ObjectSound, WhileTheLevelIsFrozenTheCrateNeitherStartsNorStopsItsLoop) {
    SoundTestWorld w;
    auto* playing = Crate(w, {0, 0});
    auto* still = Crate(w, {5, 0});
    Launch(*playing, {8, 0});
    w.Frames(2);
    ASSERT_TRUE(playing->FallingEmitter()->IsPlaying());
    w.world.GetTime().SetTimeScale(0);
    // The two speeds are swapped while time stands still, so each loop is now in the wrong state
    // for its crate and has to stay that way until time runs again.
    Launch(*playing, {0, 0});
    Launch(*still, {9, 0});
    w.Frames(3);
    EXPECT_TRUE(playing->FallingEmitter()->IsPlaying());
    EXPECT_FALSE(still->FallingEmitter()->IsPlaying());
    w.world.GetTime().SetTimeScale(1);
    w.Frames(2);
    EXPECT_FALSE(playing->FallingEmitter()->IsPlaying());
    EXPECT_TRUE(still->FallingEmitter()->IsPlaying());
}

TEST(ObjectSound, PausingStopsEveryLevelEmitterAndResumingRestartsThoseThatStillExist) {
    SoundTestWorld w;
    // Must come before the crates are made, since the injector passes on whichever service is
    // current when it runs.
    w.UseRealSoundService();
    auto* a = Crate(w, {0, 0});
    auto* b = Crate(w, {5, 0});
    Launch(*a, {8, 0});
    Launch(*b, {8, 0});
    w.Frames(2);
    ASSERT_TRUE(a->FallingEmitter()->IsPlaying());
    ASSERT_TRUE(b->FallingEmitter()->IsPlaying());
    w.real->StopInGameSounds();
    EXPECT_FALSE(a->FallingEmitter()->IsPlaying());
    EXPECT_FALSE(b->FallingEmitter()->IsPlaying());
    // Destroyed between the stop and the resume, so the service resumes with one of its stopped
    // emitters gone.
    w.world.Destroy(&b->GetNode());
    w.Frames(1);
    w.real->ResumeInGameSounds();
    EXPECT_TRUE(a->FallingEmitter()->IsPlaying());
}

TEST(ObjectSound, DestroyingACrateStopsItsLoop) {
    SoundTestWorld w;
    auto* crate = Crate(w, {0, 0});
    Launch(*crate, {8, 0});
    w.Frames(2);
    // Taken before the crate is destroyed, because the emitter cannot be asked for it afterwards.
    engine::audio::EventInstance instance = crate->FallingEmitter()->Instance();
    ASSERT_TRUE(crate->FallingEmitter()->IsPlaying());
    w.world.Destroy(&crate->GetNode());
    w.Frames(1);
    EXPECT_NE(instance.GetPlaybackState(), engine::audio::PlaybackState::Playing);
}
