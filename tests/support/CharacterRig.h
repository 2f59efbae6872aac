#pragma once
// A character built by code in a bare physics world: a frozen-rotation capsule with the shared movement
// and sensing components, feet and wall probes like the content's, and boxes to stand on.
#include "Code/Runtime/Components/GroundCheckComponent.h"
#include "Code/Runtime/Components/JumpComponent.h"
#include "Code/Runtime/Components/Movement/MirrorComponent.h"
#include "Code/Runtime/Components/MovementComponent.h"
#include "Code/Runtime/Components/NormalDetectorComponent.h"
#include "Code/Runtime/Components/WallCheckComponent.h"

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

namespace testing_support {

inline constexpr int GROUND_LAYER = 1;
inline constexpr int CHARACTER_LAYER = 3;

/// The degrees to set so that the body reports exactly `wanted` after the round trip through radians.
inline float ExactRotation(float wanted) {
    auto reported = [](float d) { return engine::DeltaAngle(0, (d * engine::DEG2RAD) * engine::RAD2DEG); };
    float up = wanted, down = wanted;
    for (int i = 0; i < 200; ++i) {
        if (reported(up) == wanted) return up;
        if (reported(down) == wanted) return down;
        up = std::nextafter(up, 1000.0f);
        down = std::nextafter(down, -1000.0f);
    }
    return wanted;
}

struct CharacterRig {
    engine::World world;
    engine::physics::PhysicsWorld& physics =
        world.AddSystem<engine::physics::PhysicsWorld>(engine::SystemOrder::Physics);
    engine::Node* character = nullptr;
    engine::physics::Rigidbody2D* body = nullptr;
    Tamblor::Code::Runtime::Components::MovementComponent* movement = nullptr;
    Tamblor::Code::Runtime::Components::GroundCheckComponent* ground = nullptr;
    Tamblor::Code::Runtime::Components::WallCheckComponent* wall = nullptr;
    Tamblor::Code::Runtime::Components::NormalDetectorComponent* normal = nullptr;
    Tamblor::Code::Runtime::Components::Movement::MirrorComponent* mirror = nullptr;

    engine::Node* Box(engine::Vec2 at, engine::Vec2 size, float rotation = 0) {
        engine::Node* n = world.CreateNode("Box");
        n->SetPosition(engine::Vec3(at));
        n->SetRotation(rotation);
        n->AddComponent<engine::physics::BoxCollider>(size)->SetLayer(GROUND_LAYER);
        return n;
    }

    /// The character standing at `at` (its centre), 0.6 x 1.2 like the builder.
    void Spawn(engine::Vec2 at) {
        using namespace Tamblor::Code::Runtime::Components;
        engine::CreationBatch batch(world);
        character = world.CreateNode("Hero");
        character->SetPosition(engine::Vec3(at));
        engine::Node* feet = world.CreateNode("GroundChecker", character);
        feet->SetLocalPosition({0, -0.6f, 0});
        engine::Node* probe = world.CreateNode("WallCheckPoint", character);
        probe->SetLocalPosition({0.25f, -0.1f, 0});
        body = character->AddComponent<engine::physics::Rigidbody2D>();
        body->SetConstraints(engine::physics::FREEZE_ROTATION);
        character->AddComponent<engine::physics::CapsuleCollider>(engine::Vec2{0.6f, 1.2f})->SetLayer(CHARACTER_LAYER);
        character->AddComponent<JumpComponent>();
        ground = character->AddComponent<GroundCheckComponent>();
        ground->SetGroundChecker(feet);
        ground->SetGroundLayerMask(1u << GROUND_LAYER);
        ground->SetRadius(0.2f);
        normal = character->AddComponent<NormalDetectorComponent>();
        normal->SetGroundLayerMask(1u << GROUND_LAYER);
        wall = character->AddComponent<WallCheckComponent>();
        wall->SetWallCheckPoint(probe);
        wall->SetWallLayer(1u << GROUND_LAYER);
        wall->SetLength(0.5f);
        movement = character->AddComponent<MovementComponent>();
        mirror = character->AddComponent<Movement::MirrorComponent>();
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Tick(engine::Time::DEFAULT_FIXED_STEP);
    }
    /// Turns the body so it reports exactly `degrees` from the next step on.
    void TurnTo(float degrees) { body->SetRotation(ExactRotation(degrees)); }
};

} // namespace testing_support
