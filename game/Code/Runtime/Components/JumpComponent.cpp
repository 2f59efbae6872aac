/*
 * Applies the jump velocity to the body and tells the listeners about it.
 */
#include "Code/Runtime/Components/JumpComponent.h"

#include "Code/Runtime/Components/GroundCheckComponent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Rigidbody2D.h"

namespace Tamblor::Code::Runtime::Components {

void JumpComponent::DescribeFields(engine::assets::ComponentType<JumpComponent>& type) {
    type.Field("_jumpStrength", &JumpComponent::_jumpStrength);
}

void JumpComponent::OnCreated() {
    _groundCheck = GetComponent<GroundCheckComponent>();
    _rigidbody = GetComponent<engine::physics::Rigidbody2D>();
}

void JumpComponent::ExecuteJump() {
    // Only the vertical part is replaced: (3, -2) with strength 8 becomes (3, 8). Without a body
    // the event is still raised.
    if (auto* body = _rigidbody.Get()) body->SetVelocity({body->Velocity().x, _jumpStrength});
    OnJump.Raise();
}

} // namespace Tamblor::Code::Runtime::Components
