// Cost of one frame of the loop with many nodes carrying components.
#include "engine/core/World.h"
#include "engine/platform/Application.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// Moves its node a little every frame (transform write and world-pose refresh).
struct Mover final : Component {
    float phase = 0;
    void OnFrame() override {
        phase += GetWorld().GetTime().DeltaTime();
        GetNode().SetLocalPosition({phase, 0, 0});
    }
};

// Counts physics steps: a hook that runs more than once a frame at high frame times.
struct Stepper final : Component {
    int steps = 0;
    void OnPhysicsStep() override { ++steps; }
};

// Has hooks the loop calls but that do nothing, the common case.
struct Idle final : Component {};

// nodes in groups of 10 under a parent, so world poses have a hierarchy to follow.
void Populate(World& world, int nodes) {
    CreationBatch batch(world);
    Node* parent = nullptr;
    for (int i = 0; i < nodes; ++i) {
        Node* n = (i % 10 == 0) ? (parent = world.CreateNode("Group")) : world.CreateNode("Node", parent);
        n->AddComponent<Mover>();
        n->AddComponent<Stepper>();
        n->AddComponent<Idle>();
    }
}

void BM_WorldTick(benchmark::State& state) {
    World world;
    Populate(world, static_cast<int>(state.range(0)));
    world.Tick(1.0f / 60); // first frame starts every component
    for (auto _ : state) world.Tick(1.0f / 60);
    state.counters["components"] = static_cast<double>(world.LiveComponentCount());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WorldTick)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same through the headless application: SDL event pump and fixed frame clock included.
void BM_HeadlessApplicationFrame(benchmark::State& state) {
    platform::ApplicationSettings settings;
    settings.headless = true;
    platform::Application app(settings);
    if (!app.Start()) {
        state.SkipWithError(app.Error().c_str());
        return;
    }
    Populate(app.GetWorld(), static_cast<int>(state.range(0)));
    app.RunFrame();
    for (auto _ : state) app.RunFrame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HeadlessApplicationFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
