// The goose in a test room played through the real game: its animation and scream follow its body.
#include "game/Runtime/Enemy/CreatureRoom.h"

#include "Code/Infrastructure/Services/Sound/ISoundService.h"
#include "Code/Runtime/Goose/GooseAnimator.h"

#include "engine/audio/AudioEmitter.h"

#include <cmath>
#include <vector>

namespace leveltest {
namespace {

using Tamblor::Code::Infrastructure::Data::CharacterAnimationName;
using Tamblor::Code::Runtime::Goose::GooseAnimator;

using Goose = CreatureRoom;

// Steps the room one frame at a time and stores an animation state just when it differs from the
// last one stored, so `states` holds the order of changes while the counters tally frames.
TEST_F(Goose, ASlidingGooseRollsThenLandsOnceWhenItSlowsAndTheScreamFollowsTheRoll) {
    Play("GooseRoom",
         {"################", "#..............#", "#..............#", "#..............#", "################"},
         json::array({Object(1, "Goose", 2, 3, 1, 1), Object(2, "PlayerSpawn", 14.5f, 2.4f, 0, 0)}));
    engine::Node* goose = Find("Map/Props")->Child(0);
    auto* animator = goose->GetComponent<GooseAnimator>();
    ASSERT_NE(animator, nullptr);
    auto* scream = goose->Find("ScreamSound")->GetComponent<engine::audio::AudioEmitter>();
    // The goose has to be settled, idle and silent before the push; otherwise the first state
    // stored below could belong to its settling instead of the slide.
    RunFrames(30);
    EXPECT_EQ(animator->CurrentAnimationState(), CharacterAnimationName::Idle);
    EXPECT_FALSE(scream->IsPlaying());

    Body(goose).SetVelocity({7, 0});
    std::vector<CharacterAnimationName> states;
    int landings = 0, screamFramesOffRoll = 0, rollFrames = 0;
    bool zeroedOnLanding = false;
    for (int i = 0; i < 200; ++i) {
        RunFrames(1);
        const CharacterAnimationName now = animator->CurrentAnimationState();
        // The empty check comes first because back() on an empty vector is undefined.
        if (states.empty() || states.back() != now) {
            states.push_back(now);
            if (now == CharacterAnimationName::Landing) {
                ++landings;
                // Read in the very frame that first shows Landing: a check after the loop would
                // also pass for a goose that friction had slowed to a stop.
                zeroedOnLanding = Body(goose).Velocity().Length() < 0.3f;
            }
        }
        // Without this count the scream check below would pass for a goose that never rolled,
        // since it would never run.
        if (now == CharacterAnimationName::Roll) ++rollFrames;
        if (now == CharacterAnimationName::Roll)
            EXPECT_TRUE(scream->IsPlaying()) << i;
        else if (scream->IsPlaying())
            ++screamFramesOffRoll;
    }
    // Fatal on purpose, as the next checks index the first two states.
    ASSERT_GE(states.size(), 3u);
    EXPECT_EQ(states[0], CharacterAnimationName::Roll);
    EXPECT_EQ(states[1], CharacterAnimationName::Landing);
    EXPECT_EQ(landings, 1);
    EXPECT_TRUE(zeroedOnLanding) << "the landing stops the goose and stands it on the floor";
    EXPECT_EQ(states.back(), CharacterAnimationName::Idle);
    EXPECT_GT(rollFrames, 10);
    EXPECT_EQ(screamFramesOffRoll, 0);
    // Shifting by 180 before the wrap and back after it gives a signed angle: 359.5 becomes 539.5,
    // wraps to 179.5 and ends as -0.5, which is near 0 where a plain 359.5 would not be.
    EXPECT_NEAR(engine::WrapAngle360(goose->Rotation() + 180) - 180, 0.0f, 1.0f);

    // A resume restarts every level emitter, the idle goose's scream too; the goose hushes it at once.
    auto& sound = game->ProjectContainer().Resolve<Tamblor::Code::Infrastructure::Services::Sound::ISoundService>();
    sound.StopInGameSounds();
    sound.ResumeInGameSounds();
    EXPECT_TRUE(scream->IsPlaying());
    RunFrames(1);
    EXPECT_FALSE(scream->IsPlaying());
}

TEST_F(Goose, InTheAirItTumblesFreelyAndOnTheGroundItsRotationIsHeld) {
    Play("TumbleRoom",
         {"##########", "#........#", "#........#", "#........#", "#........#", "#........#", "##########"},
         json::array({Object(1, "Goose", 4, 1, 1, 1), Object(2, "PlayerSpawn", 8.5f, 4.4f, 0, 0)}));
    engine::Node* goose = Find("Map/Props")->Child(0);
    auto* animator = goose->GetComponent<GooseAnimator>();
    RunFrames(120); // it falls from under the roof, lands once and settles
    ASSERT_EQ(animator->CurrentAnimationState(), CharacterAnimationName::Idle);
    // Thrown up, and spun once in the air.
    Body(goose).SetVelocity({0, 8});
    // Gives the throw time to lift the goose off the floor before the spin is set.
    RunFrames(3);
    Body(goose).SetAngularVelocity(360); // only a free body takes a spin
    RunFrames(5);
    EXPECT_EQ(animator->CurrentAnimationState(), CharacterAnimationName::Roll) << "airborne counts as rolling";
    // The mask leaves 0 when the freeze bit is clear, whatever other constraints are set.
    EXPECT_EQ(Body(goose).Constraints() & engine::physics::FREEZE_ROTATION, 0u);
    EXPECT_GT(std::fabs(Body(goose).AngularVelocity()), 10.0f);
    RunFrames(150);
    EXPECT_NE(Body(goose).Constraints() & engine::physics::FREEZE_ROTATION, 0u);
    float tilt = engine::WrapAngle360(goose->Rotation());
    // Folds the upper half of the circle to negative angles, so 359 counts as a tilt of -1.
    if (tilt > 180) tilt -= 360;
    EXPECT_NEAR(tilt, 0.0f, 2.0f) << "stood back on its feet by the landing";
}

} // namespace
} // namespace leveltest
