// Cost per frame of many running tweens and routines.
#include "engine/core/World.h"
#include "engine/routine/RoutineSystem.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenSystem.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// Carries no data: it only gives each routine a component to be started on.
struct Owner final : Component {};

// Endless yoyo moves on their own nodes, half per frame and half per physics step.
void BM_Tweens(benchmark::State& state) {
    World world;
    tween::TweenSystem::Install(world);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Node* n = world.CreateNode("Tweened");
        // Endless loops keep the load at the full count for the whole run. Odd indices update per
        // frame and even ones per physics step, so 1000 tweens split into 500 and 500.
        tween::MoveLocal(*n, Vec3{1, 2, 0}, 1.5f)
            .SetLoops(-1, tween::LoopType::Yoyo)
            .SetUpdate(i % 2 ? tween::UpdateMode::Frame : tween::UpdateMode::Physics);
    }
    // One tick outside the loop keeps first-frame work out of the timing.
    world.Tick(1.0f / 60);
    for (auto _ : state) world.Tick(1.0f / 60);
    // One item is one tween in one frame: 1000 tweens over 60 frames count as 60,000.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Tweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Sequences of three moves with a callback, looping without end.
void BM_Sequences(benchmark::State& state) {
    World world;
    tween::TweenSystem& tweens = tween::TweenSystem::Install(world);
    const int count = static_cast<int>(state.range(0));
    int calls = 0;
    for (int i = 0; i < count; ++i) {
        Node* n = world.CreateNode("Sequenced");
        // The scale is joined to the second move and runs beside it, so a pass lasts 0.2 + 0.2 =
        // 0.4 s, about 24 frames, before the callback.
        tweens.CreateSequence()
            .Append(tween::MoveLocal(*n, Vec3{1, 0, 0}, 0.2f))
            .Append(tween::MoveLocal(*n, Vec3{1, 1, 0}, 0.2f))
            .Join(tween::Scale(*n, 2, 0.2f))
            .AppendCallback([&calls] { ++calls; })
            .SetLoops(-1);
    }
    world.Tick(1.0f / 60);
    for (auto _ : state) world.Tick(1.0f / 60);
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Sequences)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Routines that each wait a frame, then a short game-time wait, forever.
routine::Routine Pulse(int* counter) {
    // The loop has no exit, so a routine never finishes by itself and the number alive does not
    // shrink.
    while (true) {
        co_await routine::NextFrame();
        ++*counter;
        // At 1/60 s a frame this wait spans about three frames, so many ticks find a given routine
        // still waiting.
        co_await routine::WaitSeconds(0.05f);
    }
}

void BM_Routines(benchmark::State& state) {
    World world;
    routine::RoutineSystem::Install(world);
    const int count = static_cast<int>(state.range(0));
    int counter = 0;
    for (int i = 0; i < count; ++i) {
        Owner* owner = world.CreateNode("Owner")->AddComponent<Owner>();
        routine::StartRoutine(*owner, Pulse(&counter));
    }
    world.Tick(1.0f / 60);
    for (auto _ : state) world.Tick(1.0f / 60);
    benchmark::DoNotOptimize(counter);
    // Waiting routines count as items too, not just those resumed in a frame.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Routines)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
