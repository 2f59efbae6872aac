/*
 * Runs sequences in a real World with fixed frame times and compares the values, frame numbers and
 * callback order with a timeline worked out by hand. Tweens are created first, handed to a
 * sequence by Append or Join, and then move as the world ticks. The fixture supplies linear float
 * tweens and callbacks that log their name in one shared list. Building has to be finished before
 * the first tick, since a sequence that has started refuses changes.
 */
#include "engine/core/Assert.h"
#include "engine/core/World.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace engine::tween;

namespace {

struct SequenceWorld : ::testing::Test {
    World world;
    // Members are built in declaration order, so world has to stay above this line.
    TweenSystem& tweens = TweenSystem::Install(world);
    std::vector<std::string> events;

    // Both lambdas keep the pointer, so the float must outlive the tween. Linear easing makes each
    // value a plain fraction of the elapsed time.
    TweenHandle Linear(float* v, float end, float duration) {
        return tweens.To([v] { return *v; }, [v](float x) { *v = x; }, end, duration).SetEase(Ease::Linear);
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { events.push_back(what); };
    }
    uint64_t Frame() const { return world.GetTime().FrameCount(); }
    void Ticks(int n, float dt) {
        for (int i = 0; i < n; ++i) world.Tick(dt);
    }
};

} // namespace

TEST_F(SequenceWorld, ItemsSlideInOneAfterAnotherAndTheRestCanBeSpedUp) {
    constexpr float DT = 0.125f;
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip);
        std::vector<Node*> items;
        std::vector<uint64_t> starts;
        uint64_t completed = 0;
        SequenceHandle page = tweens.CreateSequence();
        for (int i = 0; i < 3; ++i) {
            Node* item = world.CreateNode("item" + std::to_string(i));
            item->SetLocalPosition({-5, 0, 0});
            items.push_back(item);
            // Each waits 0.5 s after the previous one has arrived, then slides for 1 s.
            page.Append(
                MoveLocal(*item, Vec3{float(i), 1, 0}, 1).SetDelay(0.5f).OnStart([&] { starts.push_back(Frame()); }));
        }
        page.OnComplete([&] { completed = Frame(); });
        const uint64_t begin = Frame();
        Ticks(10, DT);
        EXPECT_EQ(items[1]->LocalPosition(), (Vec3{-5, 0, 0})); // not reached yet: untouched
        Ticks(6, DT);
        // At 2 s into the sequence each tick now covers 0.625 s instead of 0.125 s. The third
        // start at 3.5 s is 1.5 / 0.625 = 2.4 ticks away, so it falls in frame 19, and the end at
        // 4.5 s is exactly 4 ticks away, in frame 20.
        if (skip) page.SetTimeScale(5);
        Ticks(24, DT);
        std::vector<uint64_t> expected = skip ? std::vector<uint64_t>{4, 16, 19} : std::vector<uint64_t>{4, 16, 28};
        // The world lives on through both passes, so frames are counted from the start of the
        // current pass.
        for (auto& s : starts) s -= begin;
        EXPECT_EQ(starts, expected); // 0.5 s, 2 s, then 3.5 s of the sequence's time
        EXPECT_EQ(completed - begin, skip ? 20u : 36u);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(items[i]->LocalPosition(), (Vec3{float(i), 1, 0}));
        EXPECT_FALSE(page);
    }
}

TEST_F(SequenceWorld, TimelineCallbacksAndRestartLoops) {
    float a = 0, b = 0;
    SequenceHandle seq = tweens.CreateSequence();
    // One loop: a runs 0 to 1 s, b is joined to it and runs 0 to 0.5 s, "quarter" sits at 0.25 s,
    // and the interval moves the end, with its callback, from 1 s to 1.5 s.
    seq.Append(Linear(&a, 1, 1).OnStart(Note("a-start")))
        .Join(Linear(&b, 1, 0.5f).OnComplete(Note("b-done")))
        .InsertCallback(0.25f, Note("quarter"))
        .AppendInterval(0.5f)
        .AppendCallback(Note("end"));
    seq.SetLoops(2).OnStart(Note("start")).OnComplete(Note("complete"));
    Ticks(6, 0.25f); // one loop of 1.5 s
    EXPECT_EQ(events, (std::vector<std::string>{"start", "a-start", "quarter", "b-done", "end"}));
    world.Tick(0.25f); // the second loop plays from the start again
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Ticks(5, 0.25f);
    // The second loop repeats the timeline callbacks and b's completion, but neither "start" nor
    // "a-start": OnStart fires once, not once per loop. "complete" waits for the last loop.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "a-start", "quarter", "b-done", "end", "quarter", "b-done",
                                                "end", "complete"}));
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 1);
}

TEST_F(SequenceWorld, YoyoPlaysChainedTweensOfOneValueBackwards) {
    float x = 0;
    SequenceHandle seq = tweens.CreateSequence();
    // Both tweens write x, and the second one starts from the 1 that the first one left. Going
    // backwards it must return to that 1 before the first one takes x down to 0.
    seq.Append(Linear(&x, 1, 1)).Append(Linear(&x, 2, 1)).SetLoops(2, LoopType::Yoyo);
    std::vector<float> xs;
    for (int i = 0; i < 8; ++i) {
        world.Tick(0.5f);
        xs.push_back(x);
    }
    EXPECT_EQ(xs, (std::vector<float>{0.5f, 1, 1.5f, 2, 1.5f, 1, 0.5f, 0}));
    EXPECT_FALSE(seq);
}

TEST_F(SequenceWorld, NestedSequencesFollowTheOuterTimelineBothWays) {
    float x = 0;
    SequenceHandle inner = tweens.CreateSequence();
    inner.Append(Linear(&x, 1, 1)).SetLoops(2, LoopType::Yoyo); // 0 -> 1 -> 0
    SequenceHandle outer = tweens.CreateSequence();
    // The inner sequence fills 2 s with its own two loops, so one outer pass lasts 3 s and both
    // take 12 ticks. The last two ticks check that x stays at 0 after the end.
    outer.Append(inner).Append(Linear(&x, 5, 1)).SetLoops(2, LoopType::Yoyo);
    std::vector<float> xs;
    for (int i = 0; i < 14; ++i) {
        world.Tick(0.5f);
        xs.push_back(x);
    }
    EXPECT_EQ(xs, (std::vector<float>{0.5f, 1, 0.5f, 0, 2.5f, 5, 2.5f, 0, 0.5f, 1, 0.5f, 0, 0, 0}));
    EXPECT_FALSE(inner);
}

TEST_F(SequenceWorld, KillStopsEverythingInsideAndALostTargetOnlyItsTween) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        events.clear();
        float a = 0, c = 0;
        Node* gone = world.CreateNode("gone");
        SequenceHandle seq = tweens.CreateSequence();
        TweenHandle first = Linear(&a, 1, 1).OnComplete(Note("a-done"));
        seq.Append(first)
            .Append(MoveLocal(*gone, Vec3{9, 9, 0}, 1).OnStart(Note("gone-start")))
            .Append(Linear(&c, 1, 1).OnStart(Note("c-start")))
            .AppendCallback(Note("end"))
            .OnComplete(Note("complete"));
        world.Tick(0.5f);
        world.Destroy(gone); // its slot passes without it
        // The slots are a at 0 to 1 s, the lost tween at 1 to 2 s and c at 2 to 3 s. These ticks
        // reach 2.5 s, so c is half way, and "gone-start" is never logged.
        Ticks(4, 0.5f);
        EXPECT_EQ(events, (std::vector<std::string>{"a-done", "c-start"}));
        EXPECT_TRUE(first.IsActive()); // nested tweens live as long as their sequence
        // Kill(true) jumps to the end: c becomes 1 and the callbacks still ahead run in order.
        // Kill(false) leaves c at 0.5 and runs none.
        seq.Kill(complete);
        EXPECT_FALSE(seq);
        EXPECT_FALSE(first);
        EXPECT_FLOAT_EQ(c, complete ? 1.0f : 0.5f);
        Ticks(4, 0.5f);
        std::vector<std::string> expected{"a-done", "c-start"};
        if (complete) expected.insert(expected.end(), {"end", "complete"});
        EXPECT_EQ(events, expected);
    }
}

TEST_F(SequenceWorld, MisuseIsReportedAndChangesNothing) {
    std::vector<std::string> reports;
    // Collects the messages in a local vector, so the old handler must be put back before this
    // test returns.
    AssertHandler previous = SetAssertHandler(
        [&](const char*, const std::string& message, const char*, int) { reports.push_back(message); });
    float v = 0, w = 0;
    TweenHandle running = Linear(&v, 1, 1);
    SequenceHandle seq = tweens.CreateSequence();
    seq.Append(Linear(&w, 1, 1));
    world.Tick(0.5f);
    seq.Append(running); // has started on its own
    SequenceHandle other = tweens.CreateSequence();
    other.Append(seq);         // has started
    seq.AppendCallback([] {}); // cannot change once playing
    SetAssertHandler(previous);
    EXPECT_EQ(reports.size(), 4u);
    // Both tweens were half way when the refused calls came, so another 0.5 s finishes them only
    // if those calls left their timing alone.
    world.Tick(0.5f);
    EXPECT_FLOAT_EQ(v, 1); // still standalone and done
    EXPECT_FLOAT_EQ(w, 1);
    EXPECT_FALSE(seq);
}
