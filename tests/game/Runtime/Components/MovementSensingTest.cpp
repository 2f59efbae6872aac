// The shared movement and sensing components on a character in a real physics world.
#include "support/CharacterRig.h"

#include <gtest/gtest.h>

using testing_support::CharacterRig;

namespace {

constexpr float FLOOR_TOP = 0;

// Floor from x -10 to 10, top at y 0; the character's centre stands 0.6 above it.
void StandOnFloor(CharacterRig& rig, float x = 0) {
    rig.Box({0, FLOOR_TOP - 0.5f}, {20, 1});
    rig.Spawn({x, FLOOR_TOP + 0.6f});
    rig.Steps(5);
}

// Whole-degree boundaries must read back exactly, or the strict comparisons are not what is tested.
void ExpectReported(CharacterRig& rig, float rotation) {
    if (rotation == std::round(rotation))
        ASSERT_EQ(rig.body->Rotation(), rotation);
    else
        ASSERT_NEAR(rig.body->Rotation(), rotation, 1e-4f);
}

} // namespace

TEST(MovementComponent, SmallInputStopsAtOnceLargerInputSmoothsAndTheLimitCapsEvenAFall) {
    struct Case {
        float input;
        engine::Vec2 startVelocity;
        float minX, maxX, expectY;
    };
    const Case cases[] = {
        {0.05f, {2, 0}, 0, 0, 0},          // squared length 0.0025 is not above 0.01: stop dead
        {0.2f, {0, 0}, 0.001f, 0.199f, 0}, // one step of smoothing toward 0.2
        {0, {0, -30}, 0, 0, -20},          // falling at 30 with no input: capped at 20
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        CharacterRig rig;
        StandOnFloor(rig);
        rig.movement->Init(1, 0.05f);
        rig.body->SetVelocity(c.startVelocity);
        rig.movement->UpdateInput({c.input, 0.7f});
        EXPECT_EQ(rig.movement->InputVector().y, 0) << "the y of the input is dropped";
        rig.movement->UpdateMovement();
        const engine::Vec2 v = rig.body->Velocity();
        EXPECT_GE(v.x, c.minX);
        EXPECT_LE(v.x, c.maxX);
        EXPECT_NEAR(v.y, c.expectY, 1e-4f);
    }
}

TEST(MovementComponent, RepeatedStepsSettleOnASteadySpeedAndJumpRestoresTheLimit) {
    CharacterRig rig;
    StandOnFloor(rig);
    rig.movement->Init(2, 0.1f);
    rig.movement->UpdateInput({1, 0});
    float last = 0, step = 0;
    for (int i = 0; i < 200; ++i) {
        rig.movement->UpdateMovement();
        const float x = rig.body->Velocity().x;
        EXPECT_GE(x, last - 1e-3f) << "rises without oscillating";
        step = x - last;
        last = x;
        rig.Steps(1);
    }
    // The spring's velocity term is the movement vector itself, so it settles a little above the
    // input's speed; what matters is that it settles.
    EXPECT_GT(last, 2.0f);
    EXPECT_LT(last, 3.0f);
    EXPECT_LT(std::abs(step), 1e-3f);

    rig.movement->SlowDownSpeed(0.5f);
    rig.movement->UpdateMovement();
    EXPECT_NEAR(rig.body->Velocity().Length(), 0.5f, 1e-4f);
    rig.character->GetComponent<Tamblor::Code::Runtime::Components::JumpComponent>()->ExecuteJump();
    EXPECT_EQ(rig.movement->MaxSpeed(), 20.0f);
}

TEST(MirrorComponent, TurnsOnlyBeyondThreeQuartersEitherWay) {
    struct Case {
        bool startMirrored;
        float value;
        bool mirrored;
    };
    const Case cases[] = {{false, -0.75f, false}, {true, 0.75f, true}, {true, 0.76f, false}, {false, -0.76f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        CharacterRig rig;
        StandOnFloor(rig);
        rig.mirror->SetEnabled(false);
        c.startMirrored ? rig.mirror->EnableMirror() : rig.mirror->DisableMirror();
        rig.mirror->UpdateMirror(c.value);
        EXPECT_EQ(rig.mirror->Mirrored(), c.mirrored);
        EXPECT_EQ(rig.character->LocalScale().x, c.mirrored ? -1.0f : 1.0f);
    }
}

TEST(NormalDetectorComponent, StandsTheCharacterOnTheGroundBelowFromFortyFiveDegreesOn) {
    struct Case {
        float groundTilt, rotation, after;
    };
    const Case cases[] = {
        {0, 45, 0},          {0, -45, 0},  {0, 44.9f, 44.9f},
        {0, -44.9f, -44.9f}, {30, 80, 30}, // onto a slope: up along its normal
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        CharacterRig rig;
        rig.Box({0, -0.5f}, {20, 1}, c.groundTilt);
        rig.Spawn({0, 1.0f});
        rig.body->SetGravityScale(0); // hangs above the ground, so only the detector turns it
        rig.TurnTo(c.rotation);
        rig.Steps(1);
        ExpectReported(rig, c.rotation);
        rig.Steps(2);
        EXPECT_NEAR(rig.body->Rotation(), c.after, 0.01f);
        EXPECT_TRUE(rig.body->Constraints() & engine::physics::FREEZE_ROTATION) << "locked again after the snap";
    }
}

TEST(NormalDetectorComponent, StandingUpFromLyingOnTheGroundLiftsHimClearOfItAlongItsNormal) {
    struct Case {
        float groundTilt, lying; // his rotation relative to the ground: on his side
    };
    const Case cases[] = {{0, 90}, {0, -90}, {30, 90}, {-20, -70}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.groundTilt << " " << c.lying);
        CharacterRig rig;
        const engine::Vec2 up = engine::Vec2{0, 1}.Rotated(c.groundTilt);
        rig.Box(-up * 0.5f, {20, 1}, c.groundTilt); // its top face passes through the origin
        // Lying on the surface: his capsule's side (half its width) rests on it.
        const engine::Vec2 start = up * 0.3f;
        rig.Spawn(start);
        rig.body->SetGravityScale(0);
        rig.normal->SetEnabled(false); // snapped below by hand, so the pose it asks for can be read
        rig.TurnTo(c.groundTilt + c.lying);
        rig.Steps(1);
        rig.normal->UpdateRotation();
        // The pose he is given, before the physics has had a chance to push him out of anything.
        const engine::Vec2 lifted = rig.character->Position().XY();
        EXPECT_NEAR(engine::DeltaAngle(c.groundTilt, rig.character->Rotation()), 0, 0.01f) << "stood up on it";
        EXPECT_NEAR(engine::Vec2::Dot(lifted - start, up), 0.3f, 0.01f) << "his feet on the surface, not 0.3 in it";
        EXPECT_NEAR(engine::Vec2::Cross(up, lifted - start), 0, 0.01f) << "lifted straight out, not sideways";
        EXPECT_FALSE(rig.physics.BodyOverlapsAt(*rig.body, lifted, rig.character->Rotation(),
                                                1u << testing_support::GROUND_LAYER, 0.01f));
        rig.Steps(1);
        EXPECT_LT((rig.body->Position() - lifted).Length(), 0.01f) << "nothing for the physics to correct";
    }
}

TEST(WallCheckComponent, TurnsOntoAWallAheadOnlyBetweenTwentyAndSixtyDegreesInclusive) {
    struct Case {
        float rotation;
        bool snaps;
    };
    const Case cases[] = {{20, true}, {60, true}, {-20, true}, {19.9f, false}, {60.1f, false}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        CharacterRig rig;
        rig.Box({1.5f, 0}, {1, 10}); // its left face at x 1
        rig.Spawn({0.4f, 0});
        rig.wall->SetLength(1.0f);
        rig.body->SetGravityScale(0);
        rig.TurnTo(c.rotation);
        rig.Steps(1);
        ExpectReported(rig, c.rotation);
        rig.Steps(2);
        EXPECT_TRUE(rig.wall->IsPlayerOnWall() || c.snaps);
        // Standing on the wall: his up is the wall's normal, (-1, 0), a quarter turn counter-clockwise.
        EXPECT_NEAR(rig.body->Rotation(), c.snaps ? 90.0f : c.rotation, 0.01f);
    }
}

TEST(WallCheckComponent, AWallThatIsGoneIsNoWallAtTheNextStep) {
    CharacterRig rig;
    rig.Box({0, -0.5f}, {20, 1});
    engine::Node* wallNode = rig.Box({1.0f, 1.5f}, {1, 3});
    rig.Spawn({0.1f, 0.6f});
    rig.Steps(2);
    ASSERT_TRUE(rig.wall->IsPlayerOnWall());
    ASSERT_TRUE(rig.ground->IsGrounded());
    rig.world.Destroy(wallNode);
    rig.Steps(1);
    EXPECT_FALSE(rig.wall->IsPlayerOnWall());
    EXPECT_TRUE(rig.ground->IsGrounded());
}

TEST(GroundCheckComponent, GroundIsASolidColliderOnTheMaskedLayersUnderTheFeet) {
    CharacterRig rig;
    rig.Spawn({0, 5});
    rig.body->SetGravityScale(0);
    rig.Steps(1);
    EXPECT_FALSE(rig.ground->IsGrounded()) << "in the air";
    engine::Node* trigger = rig.Box({0, 4.4f}, {2, 0.2f});
    trigger->GetComponent<engine::physics::BoxCollider>()->SetTrigger(true);
    rig.Steps(1);
    EXPECT_FALSE(rig.ground->IsGrounded()) << "a trigger area is not ground";
    engine::Node* other = rig.Box({0, 4.4f}, {2, 0.2f});
    other->GetComponent<engine::physics::BoxCollider>()->SetLayer(testing_support::CHARACTER_LAYER);
    rig.Steps(1);
    EXPECT_FALSE(rig.ground->IsGrounded()) << "a layer outside the mask is not ground";
    rig.Box({0, 4.4f}, {2, 0.2f});
    rig.Steps(1);
    EXPECT_TRUE(rig.ground->IsGrounded());
}
