/*
 * Casts a ray ahead from the check point, or from the component's own node when none is set, and
 * remembers what it hit. Each physics step refreshes that stored hit, which is what the on-wall
 * query reads. When the body leans within the allowed band, the same hit goes on to the normal
 * detector, which receives it for a new rotation.
 */
#include "Code/Runtime/Components/WallCheckComponent.h"

#include "Code/Runtime/Components/NormalDetectorComponent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

namespace Tamblor::Code::Runtime::Components {

using engine::Vec2;

void WallCheckComponent::DescribeFields(engine::assets::ComponentType<WallCheckComponent>& type) {
    type.Field("_wallCheckPoint", &WallCheckComponent::_wallCheckPoint)
        .Field("_wallLayer", &WallCheckComponent::_wallLayer)
        .Field("_length", &WallCheckComponent::_length)
        .Field("_switchNormalAngle", &WallCheckComponent::_switchNormalAngle)
        .Field("_maxNormalAngle", &WallCheckComponent::_maxNormalAngle);
}

void WallCheckComponent::OnCreated() {
    _rigidbody = GetComponent<engine::physics::Rigidbody2D>();
    _normalDetectorComponent = GetComponent<NormalDetectorComponent>();
}

bool WallCheckComponent::IsPlayerOnWall() const { return static_cast<bool>(_currentWallHit.collider); }

Vec2 WallCheckComponent::RayDirection() const {
    // A negative world x scale picks the local -x axis, so a mirrored character looks the other
    // way; a zero scale counts as unmirrored.
    const engine::Node& point = _wallCheckPoint ? *_wallCheckPoint.Get() : GetNode();
    const float facing = point.LossyScale().x < 0 ? -1.0f : 1.0f;
    return point.TransformDirection({facing, 0});
}

void WallCheckComponent::FindWallNormal() {
    auto* physics = GetWorld().GetSystem<engine::physics::PhysicsWorld>();
    if (!physics) return;
    const engine::Node& point = _wallCheckPoint ? *_wallCheckPoint.Get() : GetNode();
    const engine::physics::RaycastHit hit =
        physics->Raycast(point.Position().XY(), RayDirection(), _length, static_cast<uint32_t>(_wallLayer));
    // Stored before the checks below and even on a miss, so an empty result clears the previous
    // wall whatever the tilt is.
    _currentWallHit = {hit.collider, hit.point, hit.normal};
    if (!hit.collider) return;
    auto* body = _rigidbody.Get();
    if (!body) return;
    // The sign is dropped, so leaning either way counts: with the default limits 20 and 60, -45
    // gives 45 and passes, while 10 and 75 stop here.
    const float tilt = std::abs(body->Rotation());
    if (tilt < static_cast<float>(_switchNormalAngle)) return;
    if (tilt > static_cast<float>(_maxNormalAngle)) return;
    if (auto* detector = _normalDetectorComponent.Get()) detector->SetupNewRotation(hit);
}

} // namespace Tamblor::Code::Runtime::Components
