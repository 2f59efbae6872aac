// The builder's animation choice on the live character in the test room, asked by hand once his own
// states have stopped asking (the level is won, so his no-input state leaves the animator alone).
#include "game/Runtime/Player/BuilderRoom.h"

#include "Code/Runtime/Components/BoxMoverComponent.h"

#include <gtest/gtest.h>

#include <vector>

using namespace buildertest;

namespace {

struct BuilderAnimation : BuilderRoom {
    std::vector<AnimationName> switches;
    Runtime::Components::PlayerAnimatorComponent* animator = nullptr;

    void SetUp() override {
        BuilderRoom::SetUp();
        if (HasFatalFailure()) return;
        animator = Part<Runtime::Components::PlayerAnimatorComponent>();
        Player()->LevelComplete();
        RunFrames(30); // the landing from the spawn has played through
        animator->OnAnimationStateSwitch.Subscribe(&switches, [this](AnimationName n) { switches.push_back(n); });
    }
    /// One frame of play: the physics, then the animation request his normal state makes.
    void Frame(engine::Vec2 input) {
        RunFrames(1);
        animator->UpdateAnimation(input);
    }
};

} // namespace

TEST_F(BuilderAnimation, AnInputOfExactlyATenthIdlesAndJustAboveItRuns) {
    Frame({0.1f, 0});
    EXPECT_EQ(animator->CurrentAnimationState(), AnimationName::Idle);
    Frame({0.11f, 0});
    EXPECT_EQ(animator->CurrentAnimationState(), AnimationName::Run);
    EXPECT_EQ(animator->LastAnimationState(), AnimationName::Idle);
    Frame({0.11f, 0});
    EXPECT_EQ(animator->LastAnimationState(), AnimationName::Run) << "equal again once nothing changes";
}

TEST_F(BuilderAnimation, LeavingTheGroundFallsInThatFrameOnceThenLandingPlaysThroughBeforeRunning) {
    Frame({1, 0});
    ASSERT_EQ(animator->CurrentAnimationState(), AnimationName::Run);
    switches.clear();
    PlaceBuilder(OPEN_X, FLOOR_TOP + 3);
    animator->UpdateAnimation({1, 0});
    EXPECT_EQ(animator->CurrentAnimationState(), AnimationName::Fall) << "in the frame he left the ground";
    int landingFrames = 0;
    for (int i = 0; i < 200 && animator->CurrentAnimationState() != AnimationName::Run; ++i) {
        Frame({1, 0});
        if (animator->CurrentAnimationState() == AnimationName::Landing) ++landingFrames;
    }
    EXPECT_EQ(switches, (std::vector<AnimationName>{AnimationName::Fall, AnimationName::Landing, AnimationName::Run}));
    // Landing is 3 frames at 12 a second: 0.25 s, about 12 frames of 0.02 s.
    EXPECT_GE(landingFrames, 11);
    EXPECT_LE(landingFrames, 14);
}

TEST_F(BuilderAnimation, ARandomStartOfTheCurrentAnimationDoesNothingAndDieSurvivesTheFall) {
    Frame({0, 0});
    ASSERT_EQ(animator->CurrentAnimationState(), AnimationName::Idle);
    switches.clear();
    animator->PlayAnimationWithRandom(AnimationName::Idle);
    animator->PlayAnimation(AnimationName::Idle);
    EXPECT_TRUE(switches.empty());
    animator->PlayAnimationWithRandom(AnimationName::Roll);
    EXPECT_EQ(switches, std::vector<AnimationName>{AnimationName::Roll});

    animator->PlayDead();
    PlaceBuilder(OPEN_X, FLOOR_TOP + 3);
    for (int i = 0; i < 60; ++i) Frame({1, 0});
    EXPECT_TRUE(animator->IsDead());
    EXPECT_EQ(switches.back(), AnimationName::Die);
}

TEST_F(BuilderRoom, LettingGoOfThePushedCrateStopsItDeadWhenHeLeavesTheGround) {
    engine::Node* crate = Crate();
    PlaceBuilder(crate->Position().x - 0.48f - 0.32f);
    Keys().KeyDown(SDL_SCANCODE_D);
    RunFrames(20);
    auto* mover = Part<Runtime::Components::BoxMoverComponent>();
    auto* crateBody = crate->GetComponent<engine::physics::Rigidbody2D>();
    ASSERT_TRUE(mover->IsPushing());
    ASSERT_EQ(mover->AttachedBox(), crateBody);
    ASSERT_GT(crateBody->Velocity().x, 1.0f);
    PlaceBuilder(Body().Position().x, FLOOR_TOP + 4); // off the ground, key still held
    EXPECT_FALSE(mover->IsPushing());
    EXPECT_EQ(mover->AttachedBox(), nullptr);
    EXPECT_NEAR(crateBody->Velocity().x, 0, 1e-3f);
}
