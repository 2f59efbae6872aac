#include "Code/Runtime/Components/NormalDetectorComponent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

namespace Tamblor::Code::Runtime::Components {

using engine::physics::RaycastHit;
using engine::physics::Rigidbody2D;

namespace {
constexpr float RAD_TO_DEG = 57.29578f;
}

void NormalDetectorComponent::DescribeFields(engine::assets::ComponentType<NormalDetectorComponent>& type) {
    type.Field("_groundLayerMask", &NormalDetectorComponent::_groundLayerMask)
        .Field("_switchNormalAngle", &NormalDetectorComponent::_switchNormalAngle)
        .Field("_raycastLength", &NormalDetectorComponent::_raycastLength);
}

void NormalDetectorComponent::OnCreated() {
    _rigidbody = GetComponent<Rigidbody2D>();
}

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
    return physics->Raycast(body->Position(), {0, -1}, _raycastLength,
                            static_cast<uint32_t>(_groundLayerMask));
}

void NormalDetectorComponent::SetupNewRotation(const RaycastHit& hit) {
    auto* body = _rigidbody.Get();
    if (!body) return;
    const float angle = std::atan2(hit.normal.x, -hit.normal.y) * RAD_TO_DEG;
    body->SetConstraints(body->Constraints() & ~engine::physics::FREEZE_ROTATION);
    SwitchRotation(angle, -180.0f);
    // From here on contacts do not turn the body; only these snaps and the turning level do.
    body->SetConstraints(body->Constraints() | engine::physics::FREEZE_ROTATION);
}

void NormalDetectorComponent::SwitchRotation(float angle, float angleOffset) {
    if (auto* body = _rigidbody.Get())
        body->SetRotation(angle - angleOffset);
    else
        GetNode().SetRotation(angle - angleOffset);
}

} // namespace Tamblor::Code::Runtime::Components
