/*
 * Tests for ground with a fresh physics query on each call and keeps no result between calls.
 */
#include "Code/Runtime/Components/GroundCheckComponent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace Tamblor::Code::Runtime::Components {

void GroundCheckComponent::DescribeFields(engine::assets::ComponentType<GroundCheckComponent>& type) {
    type.Field("_groundLayerMask", &GroundCheckComponent::_groundLayerMask)
        .Field("_groundChecker", &GroundCheckComponent::_groundChecker)
        .Field("_radius", &GroundCheckComponent::_radius);
}

bool GroundCheckComponent::IsGrounded() const {
    auto* physics = GetWorld().GetSystem<engine::physics::PhysicsWorld>();
    if (!physics) return false;
    const engine::Node* checker = _groundChecker.Get();
    // Without a checker node the circle sits at the character's own position.
    const engine::Vec2 centre = (checker ? checker : &GetNode())->Position().XY();
    // The mask is stored as a signed int; the cast keeps its bits, so a mask using the top bit,
    // negative as an int, still selects that layer.
    return physics->OverlapCircle(centre, _radius, static_cast<uint32_t>(_groundLayerMask), false) != nullptr;
}

} // namespace Tamblor::Code::Runtime::Components
