// The heaviest creature case a level holds: the concrete yard (a mixer pouring its 50 lumps, two
// rivals, a goose, 20 crates and a pool) turned upside down and played through the real game.
//   BM_YardFrame        a whole simulated frame (one physics step, every component, animation, audio)
//   BM_YardBridgeStep   the physics system's step on the game's world
//   BM_YardBareStep     a bare Box2D world holding copies of the same bodies, shapes and filters
// Each case starts from the same moment: 14 s after the turn, the last lump just poured.
#include "../tests/support/GameHarness.h"

#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Infrastructure/StateMachine/States/GameLoopState.h"
#include "Code/Runtime/Environment/MapRotator.h"
#include "Code/Runtime/Environment/Tools/ConcreteMixer.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>

namespace {

using testing_support::GameHarness;
namespace Services = Tamblor::Code::Infrastructure::Services;
constexpr float STEP = 0.02f;
constexpr int MEASURED_STEPS = 200;

struct Yard {
    GameHarness game;
    engine::physics::PhysicsWorld* physics = nullptr;
    Tamblor::Code::Runtime::Environment::Tools::ConcreteMixer* mixer = nullptr;

    Yard() {
        game.Start();
        game.Frame();
        game.Game().StartLevel("ConcreteYard");
        game.Until([&] { return game.InState<Tamblor::Code::Infrastructure::StateMachine::States::GameLoopState>(); });
        physics = game.world.GetSystem<engine::physics::PhysicsWorld>();
        for (auto& n : game.world.ActiveScene().Find("Map/Props")->Children())
            if (auto* m = n->GetComponent<Tamblor::Code::Runtime::Environment::Tools::ConcreteMixer>()) mixer = m;
        game.Resolve<Services::SceneContext::ISceneContextService>().MapRotator()->RotateToAngle({0, 0, 180}, 36);
        for (int i = 0; i < 700; ++i) Tick();
    }
    void Tick() { game.world.Tick(STEP); } // one physics step a frame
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

void BM_YardFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto yard = std::make_unique<Yard>();
        state.ResumeTiming();
        for (int i = 0; i < MEASURED_STEPS; ++i) yard->Tick();
        state.PauseTiming();
        state.counters["bodies"] = static_cast<double>(yard->physics->BodyCount());
        state.counters["lumps"] = yard->mixer ? yard->mixer->SpawnedConcreteLumpCount() : 0;
        yard.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * MEASURED_STEPS);
}

void BM_YardBridgeStep(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto yard = std::make_unique<Yard>();
        state.ResumeTiming();
        for (int i = 0; i < MEASURED_STEPS; ++i) yard->physics->OnPhysicsStep(STEP);
        state.PauseTiming();
        yard.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * MEASURED_STEPS);
}

void BM_YardBareStep(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto yard = std::make_unique<Yard>();
        auto bare = std::make_unique<Bare>(*yard->physics);
        state.counters["bodies"] = static_cast<double>(bare->world.GetBodyCount());
        state.ResumeTiming();
        for (int i = 0; i < MEASURED_STEPS; ++i) bare->world.Step(STEP, 8, 3);
        state.PauseTiming();
        bare.reset();
        yard.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * MEASURED_STEPS);
}

BENCHMARK(BM_YardFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_YardBridgeStep)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_YardBareStep)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
