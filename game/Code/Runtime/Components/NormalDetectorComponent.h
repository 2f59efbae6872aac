#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Collision.h"

namespace engine::assets {
template <class T> class ComponentType;
}
namespace engine::physics {
class Rigidbody2D;
}

namespace Tamblor::Code::Runtime::Components {

/// Stands a strongly tilted character upright on the ground below it: once |body rotation| reaches the
/// switch angle, a ray straight down the screen finds the surface and the body snaps to its normal.
class NormalDetectorComponent final : public engine::Component {
public:
    void UpdateRotation();
    /// Ray from the body straight down in world space; the hit may have no collider.
    engine::physics::RaycastHit HitToSurface() const;
    /// Turns the character's up direction onto the hit's normal, lifted clear of that surface, then locks
    /// the rotation again; a pose that would sink him into ground leaves him as he is.
    void SetupNewRotation(const engine::physics::RaycastHit& hit);
    /// World rotation about z of (angle - angleOffset) degrees.
    void SwitchRotation(float angle, float angleOffset);

    void SetGroundLayerMask(uint32_t mask) { _groundLayerMask = static_cast<int>(mask); }

    static void DescribeFields(engine::assets::ComponentType<NormalDetectorComponent>& type);

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;

private:
    /// Where his centre goes so that, turned to `rotation`, nothing of him is below the hit's surface.
    engine::Vec2 ClearOfSurface(const engine::physics::RaycastHit& hit, float rotation) const;

    int _groundLayerMask = 0;
    int _switchNormalAngle = 45;
    float _raycastLength = 1.5f;
    engine::Handle<engine::physics::Rigidbody2D> _rigidbody;
};

} // namespace Tamblor::Code::Runtime::Components
