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
//   BM_YardStepRatio     the game's physics phase and bare copies' steps side by side in the same
//                        frames; "hooks" is the part spent in the components' step hooks and
//                        physics-loop tweens before the physics system runs; "toi" counts Box2D's
//                        time-of-impact queries a step in each world. "ratio" is against a copy whose
//                        characters are given the game's walking velocities and snaps each step;
//                        "ratio_undriven" against one left to the physics, whose rivals stand still
//                        instead of walking over the set concrete and so solve fewer contacts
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
#include <cmath>
#include <memory>
#include <vector>

// Box2D 2.4 keeps its time-of-impact counters as exported globals without declaring them.
extern B2_API int32 b2_toiCalls;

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

// A bare Box2D copy of the world's bodies, with the collision matrix as its only filter. The game walks
// its characters (patrols set their velocity, snaps turn them); Drive gives the copy's characters the
// same motion, read from the game after its components' step hooks, so both worlds step the same scene.
struct Bare : b2ContactFilter {
    const engine::physics::CollisionMatrix& matrix;
    b2World world;
    struct Driven {
        b2Body* game;
        b2Body* copy;
        b2Transform pose{};
        b2Vec2 velocity{};
    };
    std::vector<Driven> characters;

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
            // The characters are the dynamic bodies that never turn by contact.
            if (b->GetType() == b2_dynamicBody && b->IsFixedRotation()) characters.push_back({b, copy});
        }
    }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return matrix.Collides(static_cast<int>(a->GetUserData().pointer), static_cast<int>(b->GetUserData().pointer));
    }
    /// Notes how the game left its characters for the coming step: their velocities, and their nodes'
    /// poses in the level's frame (a snap is still a pending teleport on the node).
    void Record(engine::physics::PhysicsWorld& source) {
        const engine::Node* frame = source.Frame();
        for (Driven& d : characters) {
            d.velocity = d.game->GetLinearVelocity();
            const auto* link = reinterpret_cast<const engine::physics::BodyLink*>(d.game->GetUserData().pointer);
            if (!frame || !link) {
                d.pose = d.game->GetTransform();
                continue;
            }
            // Against the frame node as it stands now: the physics system follows it only when it runs.
            const engine::Vec2 at = frame->InverseTransformPoint(link->node->Position().XY());
            d.pose.Set({at.x, at.y}, (link->node->Rotation() - frame->Rotation()) * engine::DEG2RAD);
        }
    }
    /// Gives the copy's characters the motion noted; a pose is set only where the game moved one by hand.
    void Drive() {
        for (Driven& d : characters) {
            const b2Transform& now = d.copy->GetTransform();
            if (b2DistanceSquared(now.p, d.pose.p) > 1e-6f || std::abs(now.q.GetAngle() - d.pose.q.GetAngle()) > 1e-4f)
                d.copy->SetTransform(d.pose.p, d.pose.q.GetAngle());
            d.copy->SetLinearVelocity(d.velocity);
        }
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
template <class Setup, class Each> void TimeFrames(benchmark::State& state, int frames, Setup setup, Each each) {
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
    TimeFrames(
        state, POUR_STEPS, [] { return std::make_unique<Yard>(false); }, [](Yard& y, int) { y.Tick(); });
}

void BM_YardTumbleFrame(benchmark::State& state) {
    TimeFrames(
        state, MEASURED_STEPS,
        [] {
            auto y = std::make_unique<Yard>(true);
            y->Rotator()->RotateToAngle({0, 0, 0}, TURN_STEPS);
            return y;
        },
        [](Yard& y, int) { y.Tick(); });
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

// Notes, after the components' step hooks and before the physics system, how the game drives its
// characters this step.
struct DriveRecorder final : engine::WorldSystem {
    Bare& copy;
    engine::physics::PhysicsWorld& source;
    DriveRecorder(Bare& c, engine::physics::PhysicsWorld& s) : copy(c), source(s) {}
    void OnPhysicsStep(float) override { copy.Record(source); }
};

/// One bare copy turned as the level turns; its own step's CPU time and time-of-impact queries.
struct TimedCopy {
    std::unique_ptr<Bare> bare;
    bool driven;
    float angle = 180;
    double ms = 0, stillMs = 0;
    int64_t toi = 0;
    void Step(int i) {
        const float next = Yard::TumbleAngle(i);
        const int32 toiBefore = b2_toiCalls;
        if (driven) bare->Drive(); // untimed: in the game these are the hooks' own writes
        const double start = ThreadCpuMs();
        if (next != angle) {
            // What the bridge does when the level turns: gravity turned into its frame, everyone woken.
            angle = next;
            bare->world.SetGravity(b2Mul(b2Rot(-angle * engine::DEG2RAD), b2Vec2(0, -9.81f)));
            for (b2Body* b = bare->world.GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
        }
        bare->world.Step(STEP, 8, 3);
        const double spent = ThreadCpuMs() - start;
        ms += spent;
        if (i >= TURN_STEPS) stillMs += spent;
        toi += b2_toiCalls - toiBefore;
    }
};

// The game's physics phase and bare copies' steps side by side, frame by frame, so all run with the
// caches the rest of the frame leaves them (the machine is shared, so figures move from run to run;
// the ratios move much less). The ratio is against the copy whose characters walk and snap as the
// game's do; "ratio_undriven" is against a copy whose characters are left to the physics alone, which
// stand still or sleep where the game's walk over the set concrete, so that copy has fewer contacts to
// solve than the same scene in the game.
void BM_YardStepRatio(benchmark::State& state) {
    double game = 0, hooks = 0, gameStill = 0; // gameStill: once the level stands still again
    int64_t toiGame = 0;
    TimedCopy driven{nullptr, true}, undriven{nullptr, false};
    for (auto _ : state) {
        state.PauseTiming();
        auto yard = std::make_unique<Yard>(true);
        driven.bare = std::make_unique<Bare>(*yard->physics);
        driven.angle = 180;
        undriven.bare = std::make_unique<Bare>(*yard->physics);
        undriven.angle = 180;
        auto& watch = yard->game.world.AddSystem<StepWatch>(engine::SystemOrder::Physics + 1);
        yard->game.world.AddSystem<StartWatch>(engine::SystemOrder::Render + 1000, watch);
        auto& mid = yard->game.world.AddSystem<MidWatch>(engine::SystemOrder::Physics - 1, watch);
        yard->game.world.AddSystem<DriveRecorder>(engine::SystemOrder::Physics - 1, *driven.bare, *yard->physics);
        for (int i = 0; i < MEASURED_STEPS; ++i) {
            yard->map->SetLocalRotation(Yard::TumbleAngle(i));
            const int32 toiBefore = b2_toiCalls;
            const double gameBefore = watch.total;
            yard->Tick();
            if (i >= TURN_STEPS) gameStill += watch.total - gameBefore;
            toiGame += b2_toiCalls - toiBefore;
            driven.Step(i);
            undriven.Step(i);
        }
        game += watch.total;
        hooks += mid.total;
        state.SetIterationTime(watch.total / 1000.0);
        driven.bare.reset();
        undriven.bare.reset();
        yard.reset();
        state.ResumeTiming();
    }
    const double steps = static_cast<double>(state.iterations() * MEASURED_STEPS);
    state.counters["game_step_ms"] = game / steps;
    state.counters["bare_step_ms"] = driven.ms / steps;
    state.counters["ratio"] = game / driven.ms;
    state.counters["ratio_still"] = gameStill / driven.stillMs;
    state.counters["ratio_undriven"] = game / undriven.ms;
    state.counters["hooks_ms"] = hooks / steps;
    state.counters["toi_game"] = static_cast<double>(toiGame) / steps;
    state.counters["toi_bare"] = static_cast<double>(driven.toi) / steps;
    state.counters["toi_undriven"] = static_cast<double>(undriven.toi) / steps;
}

BENCHMARK(BM_YardStepRatio)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_YardPouringFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_YardTumbleFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_YardGameStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_YardBridgeStep)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_YardBareStep)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
