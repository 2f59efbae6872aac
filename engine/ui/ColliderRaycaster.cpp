#include "engine/ui/ColliderRaycaster.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace engine::ui {

namespace {
// Small enough to mean "the point", large enough for float noise on edges.
constexpr float PICK_RADIUS = 0.01f;
} // namespace

UiSystem::WorldRaycaster MakeColliderRaycaster(World& world, const render::Camera& camera, uint32_t layerMask) {
    return [&world, &camera, layerMask](Vec2 screen) -> Node* {
        auto* physics = world.GetSystem<physics::PhysicsWorld>();
        if (!physics) return nullptr;
        physics::Collider* c = physics->OverlapCircle(camera.ScreenToWorld(screen), PICK_RADIUS, layerMask, true);
        return c ? &c->GetNode() : nullptr;
    };
}

} // namespace engine::ui
