// Cost of a character's own components per physics step: the ground, wall and surface queries and the
// movement a character runs each step, measured on characters standing in a walled room. Also a whole
// world step with characters against the same bodies without their components.
#include "Code/Runtime/Components/GroundCheckComponent.h"
#include "Code/Runtime/Components/JumpComponent.h"
#include "Code/Runtime/Components/Movement/MirrorComponent.h"
#include "Code/Runtime/Components/MovementComponent.h"
#include "Code/Runtime/Components/NormalDetectorComponent.h"
#include "Code/Runtime/Components/WallCheckComponent.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;
using namespace Tamblor::Code::Runtime::Components;

namespace {

constexpr int GROUND = 1, CHARACTER = 3;
constexpr uint32_t GROUND_MASK = (1u << 1) | (1u << 2) | (1u << 5);

struct Character {
    physics::Rigidbody2D* body;
    GroundCheckComponent* ground;
    WallCheckComponent* wall;
    NormalDetectorComponent* normal;
    MovementComponent* movement;
};

struct Room {
    World world;
    physics::PhysicsWorld& physics = world.AddSystem<physics::PhysicsWorld>(SystemOrder::Physics);
    std::vector<Character> characters;

    void Box(Vec2 at, Vec2 size) {
        Node* n = world.CreateNode("Ground");
        n->SetPosition(Vec3(at));
        n->AddComponent<physics::BoxCollider>(size)->SetLayer(GROUND);
    }

    // A floor 2 units per character wide, walls at both ends, a tile-sized step every 4 units.
    Room(int count, bool withComponents) {
        const float width = 2.0f * static_cast<float>(count) + 2;
        Box({0, -0.5f}, {width, 1});
        Box({-width / 2 - 0.5f, 5}, {1, 10});
        Box({width / 2 + 0.5f, 5}, {1, 10});
        for (float x = -width / 2 + 1; x < width / 2; x += 4) Box({x, 0.5f}, {1, 1});
        for (int i = 0; i < count; ++i) Add({-width / 2 + 2.0f + 2.0f * static_cast<float>(i), 1.6f}, withComponents);
        for (int i = 0; i < 50; ++i) world.Tick(Time::DEFAULT_FIXED_STEP); // everyone lands and rests
    }

    void Add(Vec2 at, bool withComponents) {
        CreationBatch batch(world);
        Node* c = world.CreateNode("Character");
        c->SetPosition(Vec3(at));
        Node* feet = world.CreateNode("GroundChecker", c);
        feet->SetLocalPosition({0, -0.6f, 0});
        Node* probe = world.CreateNode("WallCheckPoint", c);
        probe->SetLocalPosition({0.25f, -0.1f, 0});
        auto* body = c->AddComponent<physics::Rigidbody2D>();
        body->SetConstraints(physics::FREEZE_ROTATION);
        c->AddComponent<physics::CapsuleCollider>(Vec2{0.6f, 1.2f})->SetLayer(CHARACTER);
        if (!withComponents) return;
        c->AddComponent<JumpComponent>();
        auto* ground = c->AddComponent<GroundCheckComponent>();
        ground->SetGroundChecker(feet);
        ground->SetGroundLayerMask(GROUND_MASK);
        auto* normal = c->AddComponent<NormalDetectorComponent>();
        normal->SetGroundLayerMask(GROUND_MASK);
        auto* wall = c->AddComponent<WallCheckComponent>();
        wall->SetWallCheckPoint(probe);
        wall->SetWallLayer(1u << GROUND);
        wall->SetLength(0.5f);
        auto* movement = c->AddComponent<MovementComponent>();
        movement->Init(3, 0.1f);
        c->AddComponent<Movement::MirrorComponent>();
        characters.push_back({body, ground, wall, normal, movement});
    }
};

// One iteration is one physics step's worth of a character's own work for every character: the wall
// ray (every step), the surface ray (as when tilted past 45 degrees), the ground circle three times (the
// input clamp, the animator and the box mover each ask), the box mover's circle, and a movement update.
void BM_CharacterComponentsPerStep(benchmark::State& state) {
    Room room(static_cast<int>(state.range(0)), true);
    for (auto _ : state) {
        for (Character& c : room.characters) {
            c.wall->FindWallNormal();
            benchmark::DoNotOptimize(c.normal->HitToSurface());
            for (int i = 0; i < 3; ++i) benchmark::DoNotOptimize(c.ground->IsGrounded());
            benchmark::DoNotOptimize(
                room.physics.OverlapCircle(c.body->Position() + Vec2{0.45f, -0.25f}, 0.2f, 1u << 2, false));
            c.movement->UpdateInput({1, 0});
            c.movement->UpdateMovement();
        }
    }
    // Seconds per character-step, printed in microseconds by the report below.
    state.counters["s_per_character"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CharacterComponentsPerStep)->Arg(1)->Arg(2)->Arg(16)->Unit(benchmark::kMicrosecond);

// A whole world step (components, body sync, Box2D, write-back, contacts) with the characters standing
// still; the difference between the two is what the components add inside a real step.
void BM_WorldStep(benchmark::State& state, bool withComponents) {
    Room room(static_cast<int>(state.range(0)), withComponents);
    for (auto _ : state) room.world.Tick(Time::DEFAULT_FIXED_STEP);
}
BENCHMARK_CAPTURE(BM_WorldStep, Characters, true)->Arg(2)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WorldStep, BodiesOnly, false)->Arg(2)->Arg(16)->Unit(benchmark::kMicrosecond);

} // namespace
