// The heaviest creature case a level holds: the concrete yard (a mixer pouring its 50 lumps, two
// rivals, a goose, 20 crates and a pool) played through the real game.
//   BM_YardPouringFrame  whole simulated frames (one physics step each, every component, animation,
//                        audio) from the turn upside down through the whole pour: 700 frames
//   BM_YardTumbleFrame   whole frames from there on as the level turns back upright and everything
//                        loose tumbles onto the other side: 200 frames
//   BM_YardGameStep      the game's whole physics step over that same tumble: every component's step
//                        hook (patrols, lumps, pools), physics-loop tweens and the physics system
//   BM_YardBridgeStep    the physics system's steps alone over that same tumble
//   BM_YardBareStep      a bare Box2D world holding copies of the same bodies, shapes and filters,
//                        turned the same way (gravity turned into the level's frame, bodies woken)
//   BM_YardStepRatio     the game's physics phase and the bare copy's step side by side in the same
//                        frames; "hooks" is the part spent in the components' step hooks and
//                        physics-loop tweens before the physics system runs
#include "../tests/support/GameHarness.h"

#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Infrastructure/StateMachine/States/GameLoopState.h"
#include "Code/Runtime/Environment/MapRotator.h"
#include "Code/Runtime/Environment/Tools/ConcreteMixer.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/core/WorldSystem.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <ctime>
#include <memory>

namespace {

using testing_support::GameHarness;
namespace Services = Tamblor::Code::Infrastructure::Services;
constexpr float STEP = 0.02f;
constexpr int POUR_STEPS = 700, MEASURED_STEPS = 200, TURN_STEPS = 36;

struct Yard {
    GameHarness game;
    engine::physics::PhysicsWorld* physics = nullptr;
    Tamblor::Code::Runtime::Environment::Tools::ConcreteMixer* mixer = nullptr;

    engine::Node* map = nullptr;

    /// Loaded and turned upside down; with `poured`, the whole pour has been played.
    explicit Yard(bool poured) {
        game.Start();
        game.Frame();
        game.Game().StartLevel("ConcreteYard");
        game.Until([&] { return game.InState<Tamblor::Code::Infrastructure::StateMachine::States::GameLoopState>(); });
        physics = game.world.GetSystem<engine::physics::PhysicsWorld>();
        map = game.world.ActiveScene().Find("Map");
        for (auto& n : game.world.ActiveScene().Find("Map/Props")->Children())
            if (auto* m = n->GetComponent<Tamblor::Code::Runtime::Environment::Tools::ConcreteMixer>()) mixer = m;
        Rotator()->RotateToAngle({0, 0, 180}, TURN_STEPS);
        if (poured)
            for (int i = 0; i < POUR_STEPS; ++i) Tick();
    }
    Tamblor::Code::Runtime::Environment::MapRotator* Rotator() {
        return game.Resolve<Services::SceneContext::ISceneContextService>().MapRotator();
    }
    void Tick() { game.world.Tick(STEP); } // one physics step a frame
    /// The level's angle at step i of the tumble: back upright 5 degrees a step, then still.
    static float TumbleAngle(int i) { return i < TURN_STEPS ? 180.0f - 5.0f * static_cast<float>(i + 1) : 0.0f; }
};

// A bare Box2D copy of the world's bodies, with the collision matrix as its only filter.
struct Bare : b2ContactFilter {
    const engine::physics::CollisionMatrix& matrix;
    b2World world;
    explicit Bare(engine::physics::PhysicsWorld& source)
        : matrix(source.Matrix()), world(source.Internal().world.GetGravity()) {
        world.SetContactFilter(this);
        for (b2Body* b = source.Internal().world.GetBodyList(); b; b = b->GetNext()) {
            b2BodyDef def;
            def.type = b->GetType();
            def.position = b->GetPosition();
            def.angle = b->GetAngle();
            def.linearVelocity = b->GetLinearVelocity();
            def.angularVelocity = b->GetAngularVelocity();
            def.linearDamping = b->GetLinearDamping();
            def.angularDamping = b->GetAngularDamping();
            def.fixedRotation = b->IsFixedRotation();
            def.bullet = b->IsBullet();
            def.awake = b->IsAwake();
            def.gravityScale = b->GetGravityScale();
            b2Body* copy = world.CreateBody(&def);
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                b2FixtureDef fd;
                fd.shape = f->GetShape();
                fd.density = f->GetDensity();
                fd.friction = f->GetFriction();
                fd.restitution = f->GetRestitution();
                fd.isSensor = f->IsSensor();
                const engine::physics::Collider* c = engine::physics::ColliderOf(f);
                fd.userData.pointer = static_cast<uintptr_t>(c ? c->Layer() : 0);
                copy->CreateFixture(&fd);
            }
        }
    }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return matrix.Collides(static_cast<int>(a->GetUserData().pointer), static_cast<int>(b->GetUserData().pointer));
    }
};

using Clock = std::chrono::steady_clock;

// The machine is shared: a frame's own CPU time, so another process's time slice is not counted.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

/// Frames of the real game, timed one by one on the thread's CPU clock; reports the mean and the
/// slowest frame in ms.
template <class Setup, class Each>
void TimeFrames(benchmark::State& state, int frames, Setup setup, Each each) {
    double slowest = 0, total = 0;
    int slowestAt = -1;
    int64_t count = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Yard> yard = setup();
        double iterationMs = 0;
        for (int i = 0; i < frames; ++i) {
            const double start = ThreadCpuMs();
            each(*yard, i);
            const double ms = ThreadCpuMs() - start;
            if (ms > slowest) {
                slowest = ms;
                slowestAt = i;
            }
            total += ms;
            iterationMs += ms;
            ++count;
        }
        state.SetIterationTime(iterationMs / 1000.0);
        state.counters["bodies"] = static_cast<double>(yard->physics->BodyCount());
        state.counters["lumps"] = yard->mixer ? yard->mixer->SpawnedConcreteLumpCount() : 0;
        yard.reset();
        state.ResumeTiming();
    }
    state.counters["mean_frame_ms"] = total / static_cast<double>(count);
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["slowest_frame"] = slowestAt;
}

void BM_YardPouringFrame(benchmark::State& state) {
    TimeFrames(state, POUR_STEPS, [] { return std::make_unique<Yard>(false); }, [](Yard& y, int) { y.Tick(); });
}

void BM_YardTumbleFrame(benchmark::State& state) {
    TimeFrames(state, MEASURED_STEPS, [] {
        auto y = std::make_unique<Yard>(true);
        y->Rotator()->RotateToAngle({0, 0, 0}, TURN_STEPS);
        return y;
    }, [](Yard& y, int) { y.Tick(); });
}

// Times the physics phase of each frame: from the last begin-frame hook (the start watch is the last
// system) through the components' step hooks to the end of the physics system's step.
struct StepWatch final : engine::WorldSystem {
    double start = 0, total = 0;
    void OnPhysicsStep(float) override { total += ThreadCpuMs() - start; }
};
struct MidWatch final : engine::WorldSystem {
    StepWatch& watch;
    double total = 0;
    explicit MidWatch(StepWatch& w) : watch(w) {}
    void OnPhysicsStep(float) override { total += ThreadCpuMs() - watch.start; }
};
struct StartWatch final : engine::WorldSystem {
    StepWatch& watch;
    explicit StartWatch(StepWatch& w) : watch(w) {}
    void OnBeginFrame() override { watch.start = ThreadCpuMs(); }
};

void BM_YardGameStep(benchmark::State& state) {
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto yard = std::make_unique<Yard>(true);
        auto& watch = yard->game.world.AddSystem<StepWatch>(engine::SystemOrder::Physics + 1);
        yard->game.world.AddSystem<StartWatch>(engine::SystemOrder::Render + 1000, watch);
        for (int i = 0; i < MEASURED_STEPS; ++i) {
            yard->map->SetLocalRotation(Yard::TumbleAngle(i));
            yard->Tick();
        }
        state.SetIterationTime(watch.total / 1000.0);
        total += watch.total;
        yard.reset();
        state.ResumeTiming();
    }
    state.counters["mean_step_ms"] = total / static_cast<double>(state.iterations() * MEASURED_STEPS);
    state.counters["components"] = static_cast<double>(Yard(false).game.world.LiveComponentCount());
}

void BM_YardBridgeStep(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto yard = std::make_unique<Yard>(true);
        state.ResumeTiming();
        for (int i = 0; i < MEASURED_STEPS; ++i) {
            yard->map->SetLocalRotation(Yard::TumbleAngle(i));
            yard->physics->OnPhysicsStep(STEP);
        }
        state.PauseTiming();
        yard.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * MEASURED_STEPS);
}

void BM_YardBareStep(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto yard = std::make_unique<Yard>(true);
        auto bare = std::make_unique<Bare>(*yard->physics);
        state.counters["bodies"] = static_cast<double>(bare->world.GetBodyCount());
        float angle = 180;
        state.ResumeTiming();
        for (int i = 0; i < MEASURED_STEPS; ++i) {
            // What the bridge does when the level turns: gravity turned into its frame, everyone woken.
            const float next = Yard::TumbleAngle(i);
            if (next != angle) {
                angle = next;
                const b2Rot r(-angle * engine::DEG2RAD);
                bare->world.SetGravity(b2Mul(r, b2Vec2(0, -9.81f)));
                for (b2Body* b = bare->world.GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
            }
            bare->world.Step(STEP, 8, 3);
        }
        state.PauseTiming();
        bare.reset();
        yard.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * MEASURED_STEPS);
}

// The game's physics phase and the bare copy's step side by side, frame by frame, so both run with the
// caches the rest of the frame leaves them (the machine is shared, so figures move from run to run;
// the ratio of the two moves much less).
void BM_YardStepRatio(benchmark::State& state) {
    double game = 0, bare = 0, hooks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto yard = std::make_unique<Yard>(true);
        auto copy = std::make_unique<Bare>(*yard->physics);
        auto& watch = yard->game.world.AddSystem<StepWatch>(engine::SystemOrder::Physics + 1);
        yard->game.world.AddSystem<StartWatch>(engine::SystemOrder::Render + 1000, watch);
        auto& mid = yard->game.world.AddSystem<MidWatch>(engine::SystemOrder::Physics - 1, watch);
        float angle = 180;
        for (int i = 0; i < MEASURED_STEPS; ++i) {
            yard->map->SetLocalRotation(Yard::TumbleAngle(i));
            yard->Tick();
            const float next = Yard::TumbleAngle(i);
            const double start = ThreadCpuMs();
            if (next != angle) {
                angle = next;
                copy->world.SetGravity(b2Mul(b2Rot(-angle * engine::DEG2RAD), b2Vec2(0, -9.81f)));
                for (b2Body* b = copy->world.GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
            }
            copy->world.Step(STEP, 8, 3);
            bare += ThreadCpuMs() - start;
        }
        game += watch.total;
        hooks += mid.total;
        state.SetIterationTime(watch.total / 1000.0);
        copy.reset();
        yard.reset();
        state.ResumeTiming();
    }
    const double steps = static_cast<double>(state.iterations() * MEASURED_STEPS);
    state.counters["game_step_ms"] = game / steps;
    state.counters["bare_step_ms"] = bare / steps;
    state.counters["ratio"] = game / bare;
    state.counters["hooks_ms"] = hooks / steps;
}

BENCHMARK(BM_YardStepRatio)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_YardPouringFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_YardTumbleFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_YardGameStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_YardBridgeStep)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_YardBareStep)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
