#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct StepCounter : Component {
    int steps = 0;
    int frames = 0;
    void OnPhysicsStep() override { ++steps; }
    void OnFrame() override { ++frames; }
};
} // namespace

TEST(FixedStep, AccumulatesScaledTimeIntoWholeStepsOfTwoHundredthsOfASecond) {
    struct Case {
        float timeScale;
        float frameSeconds;
        int frames;
        int expectedSteps;
    };
    const Case cases[] = {
        {1.0f, 1 / 60.0f, 60, 50},                       // 1 s of play
        {1.0f, 1 / 30.0f, 30, 50},                       // the same second in fewer, longer frames
        {0.5f, 1 / 60.0f, 120, 50},                      // slow motion: 2 real seconds are 1 game second
        {0.0f, 1 / 60.0f, 120, 0},                       // frozen: no physics at all
        {1.0f, 0.25f, 4, 4 * Time::MAX_STEPS_PER_FRAME}, // long hitches are capped, not caught up
    };
    for (const auto& c : cases) {
        World world;
        auto* counter = world.CreateNode("n")->AddComponent<StepCounter>();
        world.GetTime().SetTimeScale(c.timeScale);
        for (int i = 0; i < c.frames; ++i) world.Tick(c.frameSeconds);
        EXPECT_EQ(counter->steps, c.expectedSteps) << "scale " << c.timeScale << ", frame " << c.frameSeconds;
        EXPECT_EQ(counter->frames, c.frames) << "frames run whatever the time scale";
        EXPECT_EQ(world.GetTime().PhysicsStepCount(), static_cast<uint64_t>(c.expectedSteps));
    }
}

TEST(FixedStep, GameTimeStopsWithTheScaleButRealTimeRunsOn) {
    World world;
    world.GetTime().SetTimeScale(0);
    for (int i = 0; i < 30; ++i) world.Tick(1 / 60.0f);
    EXPECT_DOUBLE_EQ(world.GetTime().TimeSinceStart(), 0.0);
    EXPECT_NEAR(world.GetTime().UnscaledTimeSinceStart(), 0.5, 1e-6);
    EXPECT_EQ(world.GetTime().FrameCount(), 30u);
    world.GetTime().SetTimeScale(-3); // nonsense scales freeze rather than run time backwards
    EXPECT_EQ(world.GetTime().TimeScale(), 0.0f);
}
