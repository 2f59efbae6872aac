/*
 * Drives single tweens through a World and checks the written values after a known number of
 * ticks. A tween reads its start value through the getter when it begins, not when it is created,
 * then writes through the setter in the phase its update mode selects. Tests follow its handle
 * from creation through delay, loops, pause and kill to the point where it turns false. The later
 * ones cover callbacks that start new tweens, targets that are destroyed midway, and world against
 * local space.
 */
#include "engine/core/World.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace engine::tween;

namespace {

constexpr float DT = 0.25f; // exact in binary, so frame times add up exactly

struct TweenWorld : ::testing::Test {
    World world;
    // Install and CreateNode use world while the fixture is being built, so world must stay
    // declared first.
    TweenSystem& tweens = TweenSystem::Install(world);
    Node* node = world.CreateNode("n");
    float value = 0;

    // Animates the fixture's own value, so a test can change it between ticks and see whether the
    // tween picks that up.
    TweenHandle ValueTo(float end, float duration) {
        return tweens.To([this] { return value; }, [this](float v) { value = v; }, end, duration).SetEase(Ease::Linear);
    }
    void Ticks(int n, float dt = DT) {
        for (int i = 0; i < n; ++i) world.Tick(dt);
    }
};

} // namespace

TEST_F(TweenWorld, EachUpdateModeUnderTimeScaleZero) {
    // With a 0.05 s step, a 0.1 s frame holds exactly two physics steps, which the recorded phases
    // confirm below.
    world.GetTime().SetFixedDeltaTime(0.05f);
    float frame = 0, physics = 0, unscaled = 0;
    std::vector<FramePhase> physicsPhases;
    auto make = [&](float* v, UpdateMode mode) {
        return tweens.To([v] { return *v; }, [v](float x) { *v = x; }, 1, 1).SetEase(Ease::Linear).SetUpdate(mode);
    };
    make(&frame, UpdateMode::Frame);
    make(&unscaled, UpdateMode::Unscaled);
    tweens
        .To([&] { return physics; },
            [&](float x) {
                physics = x;
                // Recorded in the setter, so the list shows in which phase the value is really
                // written.
                physicsPhases.push_back(world.CurrentPhase());
            },
            1, 1)
        .SetEase(Ease::Linear)
        .SetUpdate(UpdateMode::Physics);
    world.Tick(0.1f); // two physics steps of 0.05
    EXPECT_FLOAT_EQ(frame, 0.1f);
    EXPECT_FLOAT_EQ(physics, 0.1f);
    EXPECT_FLOAT_EQ(unscaled, 0.1f);
    EXPECT_EQ(physicsPhases, (std::vector<FramePhase>{FramePhase::PhysicsStep, FramePhase::PhysicsStep}));

    // At scale zero the frame and physics tweens stay at 0.1, while the unscaled one adds 3 * 0.1
    // and reaches 0.4.
    world.GetTime().SetTimeScale(0);
    Ticks(3, 0.1f);
    EXPECT_FLOAT_EQ(frame, 0.1f);
    EXPECT_FLOAT_EQ(physics, 0.1f);
    EXPECT_FLOAT_EQ(unscaled, 0.4f);

    // At half speed two frames add 2 * 0.1 * 0.5 = 0.1 to the scaled tweens but the full 0.2 to
    // the unscaled one.
    world.GetTime().SetTimeScale(0.5f);
    Ticks(2, 0.1f);
    EXPECT_FLOAT_EQ(frame, 0.2f);
    EXPECT_FLOAT_EQ(physics, 0.2f);
    EXPECT_FLOAT_EQ(unscaled, 0.6f);
}

TEST_F(TweenWorld, AnglesTakeTheShorterWayUnlessFull) {
    // The last three numbers are the angles expected after a quarter, a half and all of the
    // one-second turn.
    struct Case {
        float from, to;
        RotateMode mode;
        float quarter, half, end;
    };
    // From 0 to 270 the shorter way is -90, so a quarter of it is -22.5, read back as 337.5. The
    // start 750 equals 30, which leaves +10 to reach 40. Full mode keeps the plain difference and
    // does not wrap: 720 stays 720.
    const Case cases[] = {
        {350, 10, RotateMode::Shortest, 355, 0, 10}, // +20 through 0, not -340
        {10, 350, RotateMode::Shortest, 5, 0, 350},  // -20
        {0, 270, RotateMode::Shortest, 337.5f, 315, 270},
        {750, 40, RotateMode::Shortest, 32.5f, 35, 40}, // an unwrapped start angle
        {0, 720, RotateMode::Full, 180, 360, 720},
        {10, 350, RotateMode::Full, 95, 180, 350},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        node->SetRotation(c.from);
        TweenHandle t = Rotate(*node, c.to, 1, c.mode).SetEase(Ease::Linear);
        world.Tick(DT);
        EXPECT_NEAR(node->Rotation(), c.quarter, 1e-3f);
        world.Tick(DT);
        EXPECT_NEAR(node->Rotation(), c.half, 1e-3f);
        Ticks(2);
        // The end has to be the requested number itself, not just an equivalent angle.
        EXPECT_FLOAT_EQ(node->Rotation(), c.end);
        EXPECT_FALSE(t);
    }
    // World and local rotations under a turned parent.
    Node* parent = world.CreateNode("parent");
    // A world angle of 100 under a parent turned by 90 leaves a local angle of 10, while
    // RotateLocal sets the local angle to 100 directly.
    parent->SetRotation(90);
    Node* a = world.CreateNode("a", parent);
    Node* b = world.CreateNode("b", parent);
    Rotate(*a, 100, 0.5f);
    RotateLocal(*b, 100, 0.5f);
    Ticks(2);
    EXPECT_NEAR(a->LocalRotation(), 10, 1e-4f);
    EXPECT_NEAR(b->LocalRotation(), 100, 1e-4f);
}

TEST_F(TweenWorld, DelayStartsOnceFromTheValueAtThatMomentAndEndsExactly) {
    int starts = 0, completes = 0;
    // The whole run is 0.5 s of delay plus 3 loops of 0.5 s, 2 s or 8 ticks. The delay comes once,
    // before the first loop, not before each one.
    TweenHandle t =
        ValueTo(10, 0.5f).SetDelay(0.5f).SetLoops(3).OnStart([&] { ++starts; }).OnComplete([&] { ++completes; });
    world.Tick(DT);
    value = 5; // changed during the delay: the tween starts from here
    // The delay ends exactly on this tick: OnStart fires and the start value is read, but no time
    // is left to move.
    world.Tick(DT);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(value, 5);
    world.Tick(DT);
    EXPECT_FLOAT_EQ(value, 7.5f);
    // Now 0.75 s past the delay, one and a half loops, so the value is again midway between 5 and
    // 10.
    Ticks(2); // the second loop restarts from 5
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_TRUE(t.IsPlaying());
    Ticks(3);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t);
    // Further ticks must neither repeat the completion nor leave the tween registered in the
    // system.
    Ticks(4);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenWorld, YoyoLoopsGoBackAndForth) {
    bool completed = false;
    TweenHandle endless = MoveLocalY(*node, 1, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
        completed = true;
    });
    // Set after the tween was created but before its first tick. The moves must keep this x and z
    // instead of writing back older ones.
    node->SetLocalPosition({7, 0, 3});
    std::vector<float> ys;
    for (int i = 0; i < 9; ++i) {
        world.Tick(DT);
        ys.push_back(node->LocalPosition().y);
    }
    EXPECT_EQ(ys, (std::vector<float>{0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f}));
    EXPECT_EQ(node->LocalPosition().x, 7); // other axes untouched
    EXPECT_EQ(node->LocalPosition().z, 3);
    // Another 100 s: a loop count of -1 never completes, so the handle stays true.
    Ticks(400);
    EXPECT_TRUE(endless);
    EXPECT_FALSE(completed);

    // Finite yoyo: an even count of loops ends where it began.
    float v = 0;
    // Uses the default ease, which does not matter here because only the value after both loops is
    // checked.
    TweenHandle twice = tweens.To([&] { return v; }, [&](float x) { v = x; }, 4, 1).SetLoops(2, LoopType::Yoyo);
    Ticks(8);
    EXPECT_FLOAT_EQ(v, 0);
    EXPECT_FALSE(twice);
}

TEST_F(TweenWorld, KillWithAndWithoutCompletion) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        value = 0;
        int completes = 0;
        TweenHandle t = ValueTo(1, 1).OnComplete([&] { ++completes; });
        Ticks(2);
        // Half way through, Kill(false) leaves value at 0.5 without a callback; Kill(true) writes
        // 1 and calls OnComplete once.
        t.Kill(complete);
        EXPECT_FALSE(t);
        EXPECT_FALSE(t.IsPlaying());
        EXPECT_FLOAT_EQ(value, complete ? 1.0f : 0.5f);
        EXPECT_EQ(completes, complete ? 1 : 0);
        // Enough time for the tween to have finished, so a killed tween that still ran would show
        // in value or completes.
        Ticks(4);
        EXPECT_FLOAT_EQ(value, complete ? 1.0f : 0.5f);
        EXPECT_EQ(completes, complete ? 1 : 0);
        t.Kill(true); // already dead: nothing
        EXPECT_EQ(completes, complete ? 1 : 0);
    }
}

TEST_F(TweenWorld, CompletionMayKillItselfAndStartTheNextTween) {
    // A held key turning a level step by step: each completion clears the current tween, and the next step
    // starts from where the last one ended.
    TweenHandle current;
    int steps = 0;
    // The completion callback holds step and current by reference, so both must live until the
    // last turn has ended.
    std::function<void()> step = [&] {
        // On the first call the handle is still empty, so Kill has to accept that.
        current.Kill();
        // The fourth call, made by the third completion, only raises the counter, hence steps is 4
        // after three turns.
        if (++steps > 3) return;
        current = RotateLocal(*node, node->LocalRotation() + 90, 0.5f).OnComplete([&] {
            current.Kill(); // itself, from its own completion
            // Emptied before step() stores the next tween in the same handle.
            current.Reset();
            step();
        });
    };
    step();
    Ticks(2);
    EXPECT_FLOAT_EQ(node->LocalRotation(), 90);
    EXPECT_TRUE(current); // the second step exists but has not moved yet
    Ticks(4);
    EXPECT_FLOAT_EQ(node->LocalRotation(), 270);
    EXPECT_FALSE(current);
    EXPECT_EQ(steps, 4);
}

TEST_F(TweenWorld, StepByStepRotationInThePhysicsLoop) {
    // A held key: each physics step without a running tween starts the next step, which begins to turn in
    // that same step; its completion clears it, so the next one starts in the following physics step.
    struct Stepper : Component {
        TweenHandle current;
        std::vector<uint64_t> started;
        int steps = 0;
        void OnPhysicsStep() override {
            // While a turn runs, the handle is true and blocks a new one. The count stops the
            // chain after three turns.
            if (current || steps == 3) return;
            ++steps;
            Node& n = GetNode();
            // 0.06 s is three physics steps, so each step turns by 30 degrees. The start angle is
            // read from the node, which carries the turns on from one another.
            current = RotateLocal(n, n.LocalRotation() + 90, 0.06f)
                          .SetUpdate(UpdateMode::Physics)
                          .SetEase(Ease::Linear)
                          .OnStart([this] { started.push_back(GetWorld().GetTime().PhysicsStepCount()); })
                          .OnComplete([this] {
                              current.Kill();
                              current.Reset();
                          });
        }
    };
    auto* stepper = node->AddComponent<Stepper>();
    world.Tick(0.1f); // physics steps 0-4 of 0.02 s
    // Five steps of 30 degrees. A step lost between two turns would leave this at 120.
    EXPECT_NEAR(node->LocalRotation(), 150, 1e-3f);
    world.Tick(0.1f);
    EXPECT_NEAR(node->LocalRotation(), 270, 1e-3f);
    // Turns take steps 0-2, 3-5 and 6-8. The tenth step finds the count at 3 and starts nothing.
    EXPECT_EQ(stepper->started, (std::vector<uint64_t>{0, 3, 6}));
    EXPECT_FALSE(stepper->current);
}

TEST_F(TweenWorld, TweensDieQuietlyWithTheirTarget) {
    struct Fader : Component {
        float alpha = 1;
    };
    // A second node, so that one tween loses its whole node and the other just a component.
    Node* other = world.CreateNode("other");
    auto* fader = other->AddComponent<Fader>();
    int callbacks = 0;
    TweenHandle move = MoveLocal(*node, Vec3{4, 0, 0}, 1).OnComplete([&] { ++callbacks; });
    // The first argument ties the tween to the component. Both lambdas hold its raw pointer, so
    // they must not run once it is gone.
    TweenHandle fade = Fade(
                           *fader, [fader] { return fader->alpha; }, [fader](float a) { fader->alpha = a; }, 0, 1)
                           .OnComplete([&] { ++callbacks; });
    world.Tick(DT);
    Vec3 before = node->LocalPosition();
    float alphaBefore = fader->alpha;
    world.Destroy(node);
    world.Destroy(fader);
    EXPECT_FALSE(move); // at once, though they go at the end of the frame
    EXPECT_FALSE(fade);
    // Both objects can still be read here because removal waits for the end of the frame; these
    // reads have to stay ahead of the next tick.
    EXPECT_EQ(node->LocalPosition(), before);
    EXPECT_EQ(fader->alpha, alphaBefore);
    Ticks(8);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    move.Kill(true); // the node is gone: nothing happens
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenWorld, PauseHoldsAndPlayResumes) {
    TweenHandle t = ValueTo(1, 1);
    world.Tick(DT);
    t.Pause();
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    Ticks(3);
    EXPECT_FLOAT_EQ(value, 0.25f);
    t.Play();
    // Exactly the 0.75 s that was left: the paused ticks did not count, and the tween did not
    // start over.
    Ticks(3);
    EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenWorld, AxisMovesChangeOnlyTheirCoordinateInTheirSpace) {
    // Under a shifted, turned parent world and local coordinates differ, so a wrong space shows.
    Node* parent = world.CreateNode("parent");
    parent->SetPosition({10, 20, 0});
    // With a quarter turn the child's local x axis lies along world y, so a MoveX working in local
    // space would change the wrong world coordinate.
    parent->SetRotation(90);
    struct Case {
        const char* name;
        TweenHandle (*move)(Node&, float, float);
        bool local;
        // Picks the coordinate that should reach 7, so one loop body serves both x and y.
        float Vec3::*axis;
    };
    for (const Case& c :
         {Case{"MoveX", MoveX, false, &Vec3::x}, Case{"MoveY", MoveY, false, &Vec3::y},
          Case{"MoveLocalX", MoveLocalX, true, &Vec3::x}, Case{"MoveLocalY", MoveLocalY, true, &Vec3::y}}) {
        Node* child = world.CreateNode(c.name, parent);
        child->SetLocalPosition({1, 2, 3});
        // Reads the position in the space the move works in. It captures c and child by reference
        // and is used only within this pass.
        auto space = [&] { return c.local ? child->LocalPosition() : child->Position(); };
        Vec3 before = space();
        c.move(*child, 7, 1).SetEase(Ease::Linear);
        // One tick more than the move needs, so the finished position must also hold.
        Ticks(5);
        Vec3 after = space();
        Vec3 expected = before;
        expected.*c.axis = 7;
        EXPECT_NEAR(after.x, expected.x, 1e-4f) << c.name;
        EXPECT_NEAR(after.y, expected.y, 1e-4f) << c.name;
        EXPECT_NEAR(after.z, expected.z, 1e-4f) << c.name;
    }
}
