#include "Code/Runtime/Components/NormalDetectorComponent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

namespace Tamblor::Code::Runtime::Components {

using engine::physics::RaycastHit;
using engine::physics::Rigidbody2D;

namespace {
constexpr float RAD_TO_DEG = 57.29578f;
// Standing up on a surface turns his up direction onto its normal: the normal's angle plus half a turn.
constexpr float SURFACE_ANGLE_OFFSET = -180.0f;
// Resting contact sinks a body about Box2D's linear slop into what it stands on; deeper is inside.
constexpr float FIT_TOLERANCE = 0.02f;
} // namespace

void NormalDetectorComponent::DescribeFields(engine::assets::ComponentType<NormalDetectorComponent>& type) {
    type.Field("_groundLayerMask", &NormalDetectorComponent::_groundLayerMask)
        .Field("_switchNormalAngle", &NormalDetectorComponent::_switchNormalAngle)
        .Field("_raycastLength", &NormalDetectorComponent::_raycastLength);
}

void NormalDetectorComponent::OnCreated() { _rigidbody = GetComponent<Rigidbody2D>(); }

void NormalDetectorComponent::OnPhysicsStep() {
    auto* body = _rigidbody.Get();
    if (!body || std::abs(body->Rotation()) < static_cast<float>(_switchNormalAngle)) return;
    UpdateRotation();
}

void NormalDetectorComponent::UpdateRotation() {
    const RaycastHit hit = HitToSurface();
    if (hit.collider) SetupNewRotation(hit);
}

RaycastHit NormalDetectorComponent::HitToSurface() const {
    auto* physics = GetWorld().GetSystem<engine::physics::PhysicsWorld>();
    auto* body = _rigidbody.Get();
    if (!physics || !body) return {};
    return physics->Raycast(body->Position(), {0, -1}, _raycastLength, static_cast<uint32_t>(_groundLayerMask));
}

void NormalDetectorComponent::SetupNewRotation(const RaycastHit& hit) {
    auto* body = _rigidbody.Get();
    if (!body) return;
    const float angle = std::atan2(hit.normal.x, -hit.normal.y) * RAD_TO_DEG;
    // Turning about his centre can sink his feet into the surface (or his side into a wall): he stands
    // up clear of the surface, and where even that does not fit (a nook narrower than he is tall) he
    // keeps his tilt until the turn leaves him room; wedged there, the physics would hold him still
    // inside both walls. Crates and tools in the way are pushed aside by the physics as usual.
    const engine::Vec2 position = ClearOfSurface(hit, angle - SURFACE_ANGLE_OFFSET);
    auto* physics = GetWorld().GetSystem<engine::physics::PhysicsWorld>();
    if (physics &&
        physics->BodyOverlapsAt(*body, position, angle - SURFACE_ANGLE_OFFSET, static_cast<uint32_t>(_groundLayerMask),
                                FIT_TOLERANCE, engine::physics::PhysicsWorld::OverlapWith::Immovable))
        return;
    body->SetConstraints(body->Constraints() & ~engine::physics::FREEZE_ROTATION);
    if (position != body->Position()) body->SetPosition(position);
    SwitchRotation(angle, SURFACE_ANGLE_OFFSET);
    // From here on contacts do not turn the body; only these snaps and the turning level do.
    body->SetConstraints(body->Constraints() | engine::physics::FREEZE_ROTATION);
}

engine::Vec2 NormalDetectorComponent::ClearOfSurface(const RaycastHit& hit, float rotation) const {
    auto* body = _rigidbody.Get();
    const engine::Vec2 position = body->Position();
    const float above = engine::Vec2::Dot(position - hit.point, hit.normal);
    const float reach = body->ReachAlong(-hit.normal, rotation);
    return above < reach ? position + hit.normal * (reach - above) : position;
}

void NormalDetectorComponent::SwitchRotation(float angle, float angleOffset) {
    if (auto* body = _rigidbody.Get())
        body->SetRotation(angle - angleOffset);
    else
        GetNode().SetRotation(angle - angleOffset);
}

} // namespace Tamblor::Code::Runtime::Components
