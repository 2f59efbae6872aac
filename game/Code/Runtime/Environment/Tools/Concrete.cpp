/*
 * Tracks the rigidbodies inside a trigger area and, on each physics step, cuts the velocity of
 * those moving too fast. Bodies with a MovementComponent stay off that list: their speed is
 * lowered once on entry and restored on exit. Colliders on the lump layer lead to the whole lump
 * being destroyed instead.
 */
#include "Code/Runtime/Environment/Tools/Concrete.h"

#include "Code/Extensions/Utils.h"
#include "Code/Runtime/Components/MovementComponent.h"
#include "Code/Runtime/Environment/ConcreteParticle.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

namespace Tamblor::Code::Runtime::Environment::Tools {

using engine::physics::Rigidbody2D;

void Concrete::DescribeFields(engine::assets::ComponentType<Concrete>& type) {
    type.Field("_maxVelocity", &Concrete::_maxVelocity)
        .Field("_maxPlayerVelocity", &Concrete::_maxPlayerVelocity)
        .Field("_concreteParticleChildLayer", &Concrete::_concreteParticleChildLayer);
}

void Concrete::OnTriggerEnter(engine::physics::Collider& other) {
    // A detection area reaching into the pool is no body in it.
    if (other.IsTrigger()) return;
    // Tested before the body lookup, so a collider on this layer never joins the list, even when
    // no ConcreteParticle is found above it.
    if (Extensions::Utils::IsLayerMaskHasLayer(_concreteParticleChildLayer, other.Layer())) {
        // The whole lump sinks: the node that carries it, wherever on it the collider sits.
        if (auto* lump = other.GetNode().GetComponentInParent<ConcreteParticle>()) GetWorld().Destroy(&lump->GetNode());
        return;
    }
    auto* body = other.GetNode().GetComponent<Rigidbody2D>();
    if (!body) return;
    if (auto* movement = other.GetNode().GetComponent<Components::MovementComponent>())
        movement->SlowDownSpeed(_maxPlayerVelocity);
    else
        _bodyInConcrete.emplace_back(body);
}

void Concrete::OnTriggerExit(engine::physics::Collider& other) {
    if (other.IsTrigger()) return;
    auto* body = other.GetNode().GetComponent<Rigidbody2D>();
    if (!body) return;
    auto it = std::find_if(_bodyInConcrete.begin(), _bodyInConcrete.end(),
                           [&](const engine::Handle<Rigidbody2D>& h) { return h.Get() == body; });
    // Takes out one entry only: entering adds one per collider, so a body listed twice stays held
    // until its second collider leaves.
    if (it != _bodyInConcrete.end()) _bodyInConcrete.erase(it);
    if (auto* movement = other.GetNode().GetComponent<Components::MovementComponent>()) movement->RestoreSpeed();
}

void Concrete::OnPhysicsStep() {
    // Handles whose body is gone must go first, because the loop below uses Get() without a null
    // check.
    std::erase_if(_bodyInConcrete, [](const engine::Handle<Rigidbody2D>& h) { return !h; });
    for (auto& handle : _bodyInConcrete) {
        Rigidbody2D* body = handle.Get();
        const engine::Vec2 v = body->Velocity();
        const float speed = v.Length();
        // Scaling keeps the direction: with a limit of 1, velocity (3, 4) has speed 5 and becomes
        // (0.6, 0.8).
        if (speed > _maxVelocity) body->SetVelocity(v * (_maxVelocity / speed));
    }
}

} // namespace Tamblor::Code::Runtime::Environment::Tools
