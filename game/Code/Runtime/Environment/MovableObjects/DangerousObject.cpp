/*
 * Kills on impact according to the speed the body had before the contact. OnAfterFrame records
 * that speed each frame, and OnCollisionEnter compares it with the threshold and kills the other
 * object, the tool itself, or both.
 */
#include "Code/Runtime/Environment/MovableObjects/DangerousObject.h"

#include "Code/Runtime/Components/KillableObjectComponent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody2D.h"

namespace Tamblor::Code::Runtime::Environment::MovableObjects {

using Components::KillableObjectComponent;
using Infrastructure::Data::DeathReason;

void DangerousObject::DescribeFields(engine::assets::ComponentType<DangerousObject>& type) {
    type.Field("_dangerousSpeed", &DangerousObject::_dangerousSpeed)
        .Field("_needDestroySelf", &DangerousObject::_needDestroySelf);
}

void DangerousObject::OnCreated() {
    _rigidbody = GetComponent<engine::physics::Rigidbody2D>();
    if (!_needDestroySelf) return;
    _selfKillableObject = GetComponent<KillableObjectComponent>();
    // A tool that must break needs something to kill, so the component is added when the node
    // lacks one.
    if (!_selfKillableObject) _selfKillableObject = GetNode().AddComponent<KillableObjectComponent>();
}

void DangerousObject::OnAfterFrame() {
    if (auto* body = _rigidbody.Get()) _lastVelocity = body->Velocity().Length();
}

void DangerousObject::OnCollisionEnter(const engine::physics::Collision& collision) {
    // The recorded speed starts at 0 and stays there without a rigidbody, so such a tool does no
    // harm while the threshold is positive.
    if (_lastVelocity < _dangerousSpeed) return;
    if (collision.other)
        if (auto* victim = collision.other->GetComponent<KillableObjectComponent>())
            victim->KillObject(DeathReason::HeavyTool);
    // Breaking does not depend on a victim: a fast hit on a plain wall is enough.
    if (!_needDestroySelf) return;
    if (auto* self = _selfKillableObject.Get()) self->KillObject(DeathReason::HeavyTool);
}

} // namespace Tamblor::Code::Runtime::Environment::MovableObjects
