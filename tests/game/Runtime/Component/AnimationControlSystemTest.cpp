/*
 * Checks that an enum-driven animation control plays, times and queries states on a real Animator
 * that lives in a ticking World. The fixture parses a small controller, hands it to an Animator
 * and binds the control to that Animator, so the tests act through the control and read the result
 * back. Animation time moves only when the world is ticked, which lets a test compare times
 * exactly between two calls. Times are fractions of one pass: with 0.5 s passes, 0.2 s reads as
 * 0.4.
 */
#include "Code/Runtime/Component/AnimationControlSystem.h"

#include "Code/Infrastructure/Data/CharacterAnimationName.h"
#include "Code/Infrastructure/Data/CollectableAnimationName.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

using namespace engine;
using namespace engine::animation;
using Tamblor::Code::Runtime::Component::AnimationControlSystem;

using Tamblor::Code::Infrastructure::Data::CharacterAnimationName;
using Tamblor::Code::Infrastructure::Data::CollectableAnimationName;
using Tamblor::Code::Infrastructure::Data::EnumText;
using TestAnimation = CharacterAnimationName;

namespace {

// Idle and Run loop, Landing plays once; every pass lasts 0.5 s.
const char* CONTROLLER = R"({"parameters": [{"name": "Run", "type": "bool"}],
  "layers": [{"defaultState": "Idle", "states": [
    {"name": "Idle", "frames": ["a", "b", "c", "d"], "fps": 8},
    {"name": "Run", "frames": ["a", "b", "c", "d"], "fps": 8},
    {"name": "Landing", "frames": ["a", "b", "c", "d"], "fps": 8, "loop": false}]}]})";

struct AnimationControl : ::testing::Test {
    // The seed matters: the random-start test builds its own generator from 42 and expects the
    // same first value.
    World world{42};
    Animator* animator = nullptr;
    AnimationControlSystem<TestAnimation> control;
    void SetUp() override {
        world.AddSystem<AnimationSystem>(SystemOrder::Animation);
        std::string error;
        auto controller = AnimatorController::Parse(CONTROLLER, "test", error);
        // A failed parse leaves SetUp here, before a null controller can reach the animator.
        ASSERT_TRUE(controller) << error;
        animator = world.CreateNode("hero")->AddComponent<Animator>();
        animator->SetController(controller, nullptr);
        control.Initialize(animator);
    }
    // Advances in whole 0.05 s ticks. Adding 0.5 before the cast rounds to the nearest count, so
    // 0.15 gives 3 ticks even if the division lands just under 3.
    void Seconds(float s) {
        for (int i = 0, n = static_cast<int>(s / 0.05f + 0.5f); i < n; ++i) world.Tick(0.05f);
    }
};

} // namespace

TEST_F(AnimationControl, HashesEveryMemberByItsName) {
    std::set<int32_t> distinct;
    const auto& names = EnumText<CharacterAnimationName>::NAMES;
    for (size_t i = 0; i < names.size(); ++i) {
        // The enum value doubles as the index into NAMES, so members must run from 0 in the same
        // order as their names.
        auto member = static_cast<CharacterAnimationName>(i);
        EXPECT_EQ(control.Hash(member), StringToHash(names[i])) << names[i];
        distinct.insert(control.Hash(member));
    }
    EXPECT_EQ(control.Hashes().size(), 12u);
    // The set drops duplicates, so a smaller size here would mean two names share a hash.
    EXPECT_EQ(distinct.size(), 12u);
    EXPECT_EQ(control.Hash(CharacterAnimationName::Nail), StringToHash("Nail"));

    AnimationControlSystem<CollectableAnimationName> collectable;
    collectable.Initialize(animator);
    EXPECT_EQ(collectable.Hashes().size(), 1u);
    // Holds because Idle is the default state and both enums hash to the same name; it has to be
    // asked before Landing is played.
    EXPECT_TRUE(collectable.IsCurrentAnimationName(CollectableAnimationName::Idle));
    control.PlayAnimation(TestAnimation::Landing);
    EXPECT_TRUE(control.IsCurrentAnimationName(TestAnimation::Landing));
    control.SetBool(TestAnimation::Run, true); // a parameter named like a member
    EXPECT_TRUE(animator->GetBool(StringToHash("Run")));
}

TEST_F(AnimationControl, PlayingThePlayingStateDoesNotRestartIt) {
    control.PlayAnimation(TestAnimation::Run);
    Seconds(0.2f);
    float before = control.GetCurrentAnimationTime();
    EXPECT_NEAR(before, 0.4f, 1e-3f);
    control.PlayAnimation(TestAnimation::Run);
    EXPECT_FLOAT_EQ(control.GetCurrentAnimationTime(), before);
    // Two more ticks add 0.2 to the 0.4 already played; a restart would read 0.2 here.
    Seconds(0.1f);
    EXPECT_NEAR(control.GetCurrentAnimationTime(), 0.6f, 1e-3f);
    control.PlayAnimation(TestAnimation::Idle); // another state starts from its beginning
    EXPECT_FLOAT_EQ(control.GetCurrentAnimationTime(), 0.0f);
}

TEST_F(AnimationControl, PlayWithRandomStartsAtTheWorldsNextRandomTime) {
    // Predicts the start time, which works only while nothing else has drawn from the world's
    // generator first.
    Random expected(42);
    float t = expected.Value();
    control.PlayAnimationWithRandom(TestAnimation::Run);
    EXPECT_TRUE(control.IsCurrentAnimationName(TestAnimation::Run));
    EXPECT_FLOAT_EQ(control.GetCurrentAnimationTime(), t);
    // Drawn again on every call, always within [0, 1].
    std::set<float> seen;
    for (int i = 0; i < 50; ++i) {
        // From the second pass on Idle is already playing, yet the call must still move its time,
        // unlike PlayAnimation.
        control.PlayAnimationWithRandom(TestAnimation::Idle);
        float v = control.GetCurrentAnimationTime();
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
        seen.insert(v);
    }
    // Leaves room for a few repeated values; a start time that stayed put would leave just one.
    EXPECT_GT(seen.size(), 40u);
}

TEST_F(AnimationControl, PlayingMeansFirstPassOfALoopAndUntilTheEndOfAOneShot) {
    const struct {
        TestAnimation state;
        float seconds;
        bool playing;
    } cases[] = {
        {TestAnimation::Run, 0.0f, true},      {TestAnimation::Run, 0.45f, true},
        {TestAnimation::Run, 0.55f, false}, // second pass: still current, no longer "playing"
        {TestAnimation::Landing, 0.0f, true},  {TestAnimation::Landing, 0.45f, true},
        {TestAnimation::Landing, 0.5f, false}, {TestAnimation::Landing, 2.0f, false},
    };
    for (const auto& c : cases) {
        // Goes to the animator directly with start time 0 so each row begins afresh. Through
        // PlayAnimation, a Run row would carry on from the Run row before it.
        animator->Play(control.Hash(c.state), -1, 0.0f);
        Seconds(c.seconds);
        // Holds for Landing even at 2 s: a finished one-shot stays the current state though it no
        // longer counts as playing.
        EXPECT_TRUE(control.IsCurrentAnimationName(c.state));
        EXPECT_EQ(control.IsAnimationPlaying(c.state), c.playing) << static_cast<int>(c.state) << " " << c.seconds;
        EXPECT_FALSE(
            control.IsAnimationPlaying(c.state == TestAnimation::Run ? TestAnimation::Idle : TestAnimation::Run));
    }
}

TEST_F(AnimationControl, CrossFadeReachesTheState) {
    control.PlayAnimation(TestAnimation::Run, 0.2f);
    // Before any tick the fade has not moved on, so the state being left is still the current one.
    EXPECT_TRUE(control.IsCurrentAnimationName(TestAnimation::Idle));
    Seconds(0.15f);
    EXPECT_TRUE(control.IsCurrentAnimationName(TestAnimation::Run));
}

TEST(AnimationControlSystem, WithoutAnimatorOrAfterItsDestructionDoesNothing) {
    AnimationControlSystem<TestAnimation> none;
    none.Initialize(nullptr);
    none.PlayAnimation(TestAnimation::Run);
    none.PlayAnimationWithRandom(TestAnimation::Run);
    EXPECT_FALSE(none.IsAnimationPlaying(TestAnimation::Idle));
    EXPECT_EQ(none.GetCurrentAnimationTime(), 0.0f);

    World world;
    Node* n = world.CreateNode("n");
    AnimationControlSystem<TestAnimation> control;
    control.Initialize(n->AddComponent<Animator>());
    // The control is not told about this; it still holds the animator it was given and must cope
    // by itself.
    world.Destroy(n);
    world.Tick(0.016f);
    control.PlayAnimation(TestAnimation::Run);
    EXPECT_FALSE(control.IsCurrentAnimationName(TestAnimation::Idle));
}
