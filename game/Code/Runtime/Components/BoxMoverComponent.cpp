/*
 * Each physics step decides the push anew: first the ground check, then a circle query for a
 * crate, then the movement input. Failing either of the first two releases the attached crate, and
 * a jump event releases it through the same reset. The attached crate is remembered between steps,
 * so one body is pushed until that release.
 */
#include "Code/Runtime/Components/BoxMoverComponent.h"

#include "Code/Runtime/Components/GroundCheckComponent.h"
#include "Code/Runtime/Components/JumpComponent.h"
#include "Input/PlayerInput.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/input/InputAction.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace Tamblor::Code::Runtime::Components {

using engine::physics::Collider;
using engine::physics::Rigidbody2D;

void BoxMoverComponent::Construct(Input::PlayerInput& playerInput) { _playerInput = &playerInput; }

void BoxMoverComponent::DescribeFields(engine::assets::ComponentType<BoxMoverComponent>& type) {
    type.Field("_moverPoint", &BoxMoverComponent::_moverPoint)
        .Field("_boxLayer", &BoxMoverComponent::_boxLayer)
        .Field("_radius", &BoxMoverComponent::_radius);
}

void BoxMoverComponent::OnCreated() {
    _jumpComponent = GetComponent<JumpComponent>();
    _playerBody = GetComponent<Rigidbody2D>();
    _groundCheckComponent = GetComponent<GroundCheckComponent>();
    if (auto* jump = _jumpComponent.Get()) jump->OnJump.Subscribe(this, &BoxMoverComponent::HandleJump);
}

void BoxMoverComponent::OnDestroyed() {
    // The jump component may be destroyed first, so the handle is checked again before
    // unsubscribing.
    if (auto* jump = _jumpComponent.Get()) jump->OnJump.Unsubscribe(this, &BoxMoverComponent::HandleJump);
}

void BoxMoverComponent::OnPhysicsStep() {
    auto* ground = _groundCheckComponent.Get();
    if (!ground || !ground->IsGrounded()) {
        ResetBox();
        return;
    }
    if (!FindBox()) {
        ResetBox();
        return;
    }
    if (IsNeedToMove()) MoveBox(*_boxBody.Get());
}

bool BoxMoverComponent::FindBox() {
    auto* physics = GetWorld().GetSystem<engine::physics::PhysicsWorld>();
    if (!physics) return false;
    // Without a mover point the query is centred on the component's own node.
    const engine::Node& point = _moverPoint ? *_moverPoint.Get() : GetNode();
    return TryAttachToBox(
        physics->OverlapCircle(point.Position().XY(), _radius, static_cast<uint32_t>(_boxLayer), false));
}

bool BoxMoverComponent::TryAttachToBox(Collider* collider) {
    if (!collider) return false;
    // The first crate attached stays attached while any crate is in reach.
    if (_boxBody) return true;
    auto* body = collider->GetComponent<Rigidbody2D>();
    if (!body) return false;
    _boxBody = body;
    return true;
}

bool BoxMoverComponent::IsNeedToMove() const {
    if (!_boxBody || !_playerInput || !_playerInput->Movement()) return false;
    // The length covers both axes, so input (0, 1) pushes as well as (1, 0). The comparison is
    // strict: a length of exactly 0.1 does not push.
    return _playerInput->Movement()->ReadValue<engine::Vec2>().Length() > MIN_MOVE_VALUE;
}

void BoxMoverComponent::MoveBox(Rigidbody2D& box) {
    if (auto* player = _playerBody.Get()) box.SetVelocity(player->Velocity());
    _isPushing = true;
}

void BoxMoverComponent::ResetBox() {
    auto* box = _boxBody.Get();
    if (!box) {
        // A crate destroyed while attached is simply let go.
        _boxBody.Reset();
        _isPushing = false;
        return;
    }
    // The crate must be stopped before the handle is cleared; afterwards nothing here could reach
    // it, and it would keep the velocity of the last push.
    box->SetVelocity({0, 0});
    _boxBody.Reset();
    _isPushing = false;
}

} // namespace Tamblor::Code::Runtime::Components
