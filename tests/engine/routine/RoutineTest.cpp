/*
 * Runs coroutine routines inside a World, ticks it by hand, and checks in which frame and phase a
 * wait lets go and when a routine's frame is freed. A routine runs up to its first unmet wait
 * inside StartRoutine, so marks made before the first tick carry frame 0; from then on it moves
 * only during Tick. The fixture's log joins tag and frame number, and comparing the whole list
 * checks order, timing and the absence of extra resumes at once. The lifetime test builds its own
 * worlds instead, because one of its cases destroys the world halfway through.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/routine/RoutineSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::routine;

namespace {

// One tick of game time at scale 1. Waits in these tests are multiples of it, so 0.2 s ends in the
// second tick and 0.3 s in the third.
constexpr float DT = 0.1f;

// Empty on purpose: a routine needs a component as its owner, and the owner's lifetime bounds the
// routine's.
struct Owner : Component {};

// Sets a flag when the routine frame holding it is freed.
struct FrameGuard {
    // Points outside the coroutine frame, because the flag is read after the frame is gone. It has
    // to outlive the routine.
    bool* freed;
    explicit FrameGuard(bool* f) : freed(f) {}
    ~FrameGuard() { *freed = true; }
};

// The member order matters: the node is made from the world and the owner from the node. The
// routine system is installed in the constructor body, before a test can start a routine.
struct RoutineWorld : ::testing::Test {
    World world;
    Node* node = world.CreateNode("holder");
    Owner* owner = node->AddComponent<Owner>();
    std::vector<std::string> log;
    RoutineWorld() { RoutineSystem::Install(world); }

    // "tag@frame" as the routine reaches each point.
    void Mark(const std::string& tag) { log.push_back(tag + "@" + std::to_string(world.GetTime().FrameCount())); }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) world.Tick(DT);
    }
};

} // namespace

TEST_F(RoutineWorld, GameTimeStandsStillAtTimeScaleZeroWhileRealTimeRuns) {
    // The lambda captures nothing and takes the fixture as an argument. Parameters are copied into
    // the coroutine frame, while captures stay in the closure object, which is gone after the
    // starting statement when a lambda is written inline, as in later tests.
    auto game = [](RoutineWorld* t) -> Routine {
        co_await WaitSeconds(0.3f);
        t->Mark("game");
    };
    auto real = [](RoutineWorld* t) -> Routine {
        co_await WaitRealSeconds(0.3f);
        t->Mark("real");
    };
    StartRoutine(*owner, game(this));
    StartRoutine(*owner, real(this));
    world.Tick(DT); // frame 1: 0.1 s of both
    // Scale 0 stops game time but not the frame count. The real-time wait has 0.1 s behind it and
    // reaches 0.3 s in frame 3, while the game wait keeps its 0.1 s until the scale returns.
    world.GetTime().SetTimeScale(0);
    Ticks(4); // frames 2-5: real time only
    EXPECT_EQ(log, (std::vector<std::string>{"real@3"}));
    world.GetTime().SetTimeScale(1);
    Ticks(3); // frames 6-8: game time 0.2, 0.3
    EXPECT_EQ(log, (std::vector<std::string>{"real@3", "game@7"}));
}

TEST_F(RoutineWorld, EachWaitResumesInItsPhaseAndFrame) {
    // Marks both component callbacks in each frame, so a routine's mark can be placed before,
    // between or after them.
    struct Probe : Component {
        RoutineWorld* t;
        explicit Probe(RoutineWorld* w) : t(w) {}
        void OnFrame() override { t->Mark("OnFrame"); }
        void OnAfterFrame() override { t->Mark("OnAfterFrame"); }
    };
    // Started from a component's OnFrame, a frame wait (even of zero seconds) resumes in the next frame's
    // routine pass, after OnFrame; an end-of-frame wait begun there ends this frame, after OnAfterFrame;
    // one begun at the end of a frame ends the next frame.
    struct Starter : Component {
        RoutineWorld* t;
        bool started = false;
        explicit Starter(RoutineWorld* w) : t(w) {}
        // Traced from a start in frame 1: "next" comes in frame 2's routine pass, "end" closes
        // that same frame, and "end-again" has to wait for the close of frame 3.
        static Routine Frames(RoutineWorld* t) {
            co_await NextFrame();
            t->Mark("next");
            co_await EndOfFrame();
            t->Mark("end");
            co_await EndOfFrame();
            t->Mark("end-again");
        }
        static Routine Zero(RoutineWorld* t) {
            co_await WaitSeconds(0);
            t->Mark("zero");
        }
        void OnFrame() override {
            // OnFrame runs again in frames 2 and 3; without this flag a new pair of routines would
            // start there and add marks.
            if (started) return;
            started = true;
            StartRoutine(*this, Frames(t));
            StartRoutine(*this, Zero(t));
        }
    };
    node->AddComponent<Probe>(this);
    node->AddComponent<Starter>(this);
    Ticks(3);
    // In frame 2 "next" stands before "zero" because Frames was started first, though both become
    // due in the same pass.
    std::vector<std::string> expected{"OnFrame@1",      "OnAfterFrame@1", "OnFrame@2", "next@2",         "zero@2",
                                      "OnAfterFrame@2", "end@2",          "OnFrame@3", "OnAfterFrame@3", "end-again@3"};
    EXPECT_EQ(log, expected);
}

TEST_F(RoutineWorld, ConditionalWaits) {
    bool flag = true;
    RoutineHandle other = StartRoutine(*owner, [](RoutineWorld* t) -> Routine {
        co_await WaitSeconds(0.2f);
        t->Mark("other");
    }(this));
    // The flag goes in by pointer so that the routine sees the test change it later; the handle
    // goes in by value.
    StartRoutine(*owner, [](RoutineWorld* t, bool* f, RoutineHandle o) -> Routine {
        co_await WaitUntil([f] { return *f; }); // holds already: no wait at all
        t->Mark("until-now");
        co_await WaitWhile([f] { return *f; });
        t->Mark("while");
        co_await WaitFor(o);
        t->Mark("after-other");
    }(this, &flag, other));
    EXPECT_EQ(log, (std::vector<std::string>{"until-now@0"}));
    Ticks(2);
    // Changed between frames 2 and 3, so the check in frame 3 is the first to read false.
    flag = false;
    Ticks(2);
    // "other" ends in frame 2 but WaitWhile only let go in frame 3; WaitFor then sees it already ended.
    EXPECT_EQ(log, (std::vector<std::string>{"until-now@0", "other@2", "while@3", "after-other@3"}));
    // A handle also reads empty when its routine has simply run to its end, not just after a stop.
    EXPECT_FALSE(other);
}

TEST(Routine, NeverResumesOnceItsOwnerGoesOrItIsStopped) {
    enum class How { DestroyComponent, DestroyNode, Stop, StopAll, StopItself, WorldEnds };
    for (How how :
         {How::DestroyComponent, How::DestroyNode, How::Stop, How::StopAll, How::StopItself, How::WorldEnds}) {
        SCOPED_TRACE(static_cast<int>(how));
        auto world = std::make_unique<World>();
        RoutineSystem& routines = RoutineSystem::Install(*world);
        Owner* owner = world->CreateNode("n")->AddComponent<Owner>();
        bool freed = false, stopItself = false;
        int resumed = 0;
        // Declared before the start because the routine receives its address. The body first runs
        // while the handle is still unassigned, which is fine as it reads the handle only after
        // NextFrame, in a later tick.
        RoutineHandle handle;
        handle = StartRoutine(*owner, [](Owner* o, bool* fr, bool* stop, int* r, RoutineHandle* me) -> Routine {
            // The loop below has no exit, so the guard's destructor can run only when the
            // suspended frame itself is destroyed.
            FrameGuard guard(fr);
            while (true) {
                co_await NextFrame();
                ++*r;
                if (*stop) {
                    StopRoutine(*o, *me);
                    EXPECT_FALSE(*me); // reads empty at once, though the frame is still running
                }
            }
        }(owner, &freed, &stopItself, &resumed, &handle));
        world->Tick(DT);
        ASSERT_EQ(resumed, 1);
        ASSERT_TRUE(handle);
        switch (how) {
        case How::DestroyComponent:
            world->Destroy(owner);
            break;
        case How::DestroyNode:
            world->Destroy(&owner->GetNode());
            break;
        case How::Stop:
            routines.Stop(handle);
            break;
        case How::StopAll:
            routines.StopAll(*owner);
            break;
        case How::StopItself:
            // Only asks for the stop. It happens inside the next tick, while the routine is
            // running, so the handle is still live when the switch ends.
            stopItself = true;
            break;
        case How::WorldEnds:
            // The handle is a local of the test and outlives the world, and it still has to read
            // empty afterwards.
            world.reset();
            break;
        }
        // In the two destroy cases just the handle is checked at this point; that the frame has
        // been freed is checked after the ticks below.
        if (how == How::Stop || how == How::StopAll || how == How::WorldEnds) {
            EXPECT_TRUE(freed); // at once
        }
        if (how != How::StopItself) {
            EXPECT_FALSE(handle);
        }
        // With the world gone there is nothing left to tick or to ask, so that case ends here.
        if (!world) continue;
        for (int i = 0; i < 3; ++i) world->Tick(DT);
        // The self-stopping routine is resumed once more to carry out its stop, which makes 2. The
        // others were stopped before another tick and stay at 1.
        EXPECT_EQ(resumed, how == How::StopItself ? 2 : 1);
        EXPECT_TRUE(freed);
        EXPECT_FALSE(handle);
        EXPECT_EQ(routines.RunningCount(), 0u);
        routines.Stop(handle); // stale handle: harmless
    }
}

TEST_F(RoutineWorld, AMemberRoutineMayDestroyItsOwnNode) {
    // Plays out a death: wait for the end of the frame, then poll frame by frame, then remove itself.
    struct Dying : Component {
        int framesLeft = 3;
        std::vector<uint64_t>* polls;
        explicit Dying(std::vector<uint64_t>* p) : polls(p) {}
        // Reads members through this after each wait, so destroying the node has to be its last
        // step.
        Routine Die() {
            co_await EndOfFrame();
            while (framesLeft-- > 0) {
                polls->push_back(GetWorld().GetTime().FrameCount());
                // A wait as long as the current frame's step is over in the next frame's pass. The
                // polls therefore fall in frames 1, 2 and 3, and the fourth tick finds framesLeft
                // at 0 and destroys the node.
                co_await WaitSeconds(GetWorld().GetTime().DeltaTime());
            }
            GetWorld().Destroy(&GetNode());
        }
        void OnFirstFrame() override { StartRoutine(*this, Die()); }
    };
    std::vector<uint64_t> polls;
    // A Handle can be asked whether its node still exists; a plain pointer could not be tested
    // after the fourth tick.
    Handle<Node> dying(world.CreateNode("dying"));
    dying->AddComponent<Dying>(&polls);
    Ticks(3);
    EXPECT_TRUE(dying);
    world.Tick(DT);
    EXPECT_FALSE(dying);
    EXPECT_EQ(polls, (std::vector<uint64_t>{1, 2, 3}));
    EXPECT_EQ(Routines(world).RunningCount(), 0u);
}

TEST_F(RoutineWorld, StartingOnAnOwnerBeingDestroyedRunsNothing) {
    world.Destroy(owner);
    bool ran = false;
    // The call builds the coroutine before StartRoutine sees the owner. That ran stays false shows
    // the body does not begin by itself on the call.
    RoutineHandle h = StartRoutine(*owner, [](bool* r) -> Routine {
        *r = true;
        co_return;
    }(&ran));
    EXPECT_FALSE(ran);
    EXPECT_FALSE(h);
}

TEST_F(RoutineWorld, NestedRoutinesRunInlineAndStopTogether) {
    bool innerFreed = false, outerFreed = false;
    auto inner = [](RoutineWorld* t, bool* fr, int n) -> Routine {
        FrameGuard guard(fr);
        t->Mark("inner" + std::to_string(n) + "-start");
        co_await WaitSeconds(0.2f);
        t->Mark("inner" + std::to_string(n) + "-end");
    };
    // Takes the inner lambda by value, so the closure it calls lies in its own frame for as long
    // as it runs.
    auto outer = [](RoutineWorld* t, bool* innerFr, bool* outerFr, decltype(inner) in) -> Routine {
        FrameGuard guard(outerFr);
        t->Mark("outer-start");
        // Awaiting a routine runs it at once: "inner1-start" is marked in frame 0, and the outer
        // one goes on in frame 2, the very frame in which the inner one ends.
        co_await in(t, innerFr, 1);
        t->Mark("outer-middle");
        // Lives in the outer frame and is written when the second nested frame is freed, so a stop
        // has to free the nested frame before this local goes.
        bool secondFreed = false;
        co_await in(t, &secondFreed, 2);
        t->Mark("outer-end");
    };
    RoutineHandle h = StartRoutine(*owner, outer(this, &innerFreed, &outerFreed, inner));
    Ticks(2);
    EXPECT_TRUE(innerFreed); // the first nested frame is freed as soon as it ends
    EXPECT_EQ(log, (std::vector<std::string>{"outer-start@0", "inner1-start@0", "inner1-end@2", "outer-middle@2",
                                             "inner2-start@2"}));
    Routines(world).Stop(h); // while the second nested routine waits
    EXPECT_TRUE(outerFreed);
    // The second nested wait would have ended in frame 4. These ticks run to frame 5, so an
    // unchanged last entry shows that neither routine went on.
    Ticks(3);
    EXPECT_EQ(log.back(), "inner2-start@2");
}

TEST_F(RoutineWorld, AnErrorEndsOnlyItsRoutineAndIsLogged) {
    LogCapture capture;
    auto failing = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    // A nested routine's error reaches the awaiting one, which may handle it.
    auto handling = [](RoutineWorld* t, decltype(failing) f) -> Routine {
        try {
            co_await f();
        } catch (const std::runtime_error& e) {
            t->Mark(std::string("caught ") + e.what());
        }
    };
    RoutineHandle bad = StartRoutine(*owner, failing());
    // Awaits the same failing routine but catches the exception, so it ends normally and logs no
    // error. That is why "boom" is counted once below although it is thrown twice.
    StartRoutine(*owner, handling(this, failing));
    // Shares its owner with the failing routine, which shows that an error leaves the owner's
    // other routines running.
    StartRoutine(*owner, [](RoutineWorld* t) -> Routine {
        co_await WaitSeconds(0.2f);
        t->Mark("survivor");
    }(this));
    Ticks(2);
    EXPECT_FALSE(bad);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "routine on 'holder' stopped by an error: boom"));
    EXPECT_EQ(capture.Count(LogLevel::Error, "boom"), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"caught boom@1", "survivor@2"}));
}
