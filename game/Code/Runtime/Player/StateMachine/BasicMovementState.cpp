/*
 * Turns the Movement input into facing, animation and crate pushing. Each frame the clamped input
 * goes to the movement and mirror components, while the animator gets the raw value. The physics
 * step applies the movement stored by that frame update, and only while a crate is attached and
 * the raw input is large enough.
 */
#include "Code/Runtime/Player/StateMachine/BasicMovementState.h"

#include "Code/Runtime/Components/BoxMoverComponent.h"
#include "Code/Runtime/Components/GroundCheckComponent.h"
#include "Code/Runtime/Components/Movement/MirrorComponent.h"
#include "Code/Runtime/Components/MovementComponent.h"
#include "Code/Runtime/Components/PlayerAnimatorComponent.h"
#include "Code/Runtime/Components/WallCheckComponent.h"
#include "Input/PlayerInput.h"

#include "engine/input/InputAction.h"
#include "engine/physics/Rigidbody2D.h"

namespace Tamblor::Code::Runtime::Player::StateMachine {

using engine::Vec2;
using Infrastructure::Data::CharacterAnimationName;

BasicMovementState::BasicMovementState(PlayerStateMachine& stateMachine, const PlayerParts& parts)
    : _stateMachine(stateMachine), _parts(parts) {}

void BasicMovementState::Tick() {
    UpdateMovementInput();
    UpdateAnimator();
}

void BasicMovementState::UpdateMovementInput() {
    const float x = GetCurrentInput().x;
    // UpdateInput scales by the movement speed: the stored vector is (x * speed, 0).
    _parts.movementComponent.UpdateInput({x, 0});
    // Uses the clamped value, so a locked direction reaches the mirror as 0.
    _parts.mirrorComponent.UpdateMirror(x);
}

void BasicMovementState::UpdateAnimator() { _parts.playerAnimatorComponent.UpdateAnimation(RawInput()); }

void BasicMovementState::FixedTick() {
    // Otherwise his velocity is whatever physics gives him. A crate only moves with its pusher's
    // velocity, so without this step A/D could never push anything.
    if (IsPushingWithInput()) _parts.movementComponent.UpdateMovement();
}

bool BasicMovementState::IsPushingWithInput() const {
    auto* mover = _parts.boxMoverComponent;
    // Without a mover component or an attached crate this is false, and FixedTick leaves the
    // velocity alone.
    return mover && mover->AttachedBox() && RawInput().Length() > Components::BoxMoverComponent::MIN_MOVE_VALUE;
}

Vec2 BasicMovementState::RawInput() const {
    engine::input::InputAction* movement = _parts.playerInput.Movement();
    // A missing action reads as zero input.
    return movement ? movement->ReadValue<Vec2>() : Vec2{};
}

Vec2 BasicMovementState::GetCurrentInput() const { return ClampInput(RawInput()); }

Vec2 BasicMovementState::ClampInput(Vec2 input) const {
    // The wall and ground locks block opposite signs. At rotation 15 on a wall, x = -1 becomes 0
    // and x = 1 passes; at rotation 50 on ground, x = 1 becomes 0. With both contacts at 50,
    // neither direction gets through.
    if (_parts.wallCheckComponent.IsPlayerOnWall()) {
        if (_parts.rigidbody.Rotation() > ON_WALL_LOCK_INPUT_ANGLE) {
            if (input.x < 0) input.x = 0;
        } else if (_parts.rigidbody.Rotation() < -ON_WALL_LOCK_INPUT_ANGLE) {
            if (input.x > 0) input.x = 0;
        }
    }
    if (_parts.groundCheckComponent.IsGrounded()) {
        if (_parts.rigidbody.Rotation() > ON_GROUND_LOCK_INPUT_ANGLE) {
            if (input.x > 0) input.x = 0;
        } else if (_parts.rigidbody.Rotation() < -ON_GROUND_LOCK_INPUT_ANGLE) {
            if (input.x < 0) input.x = 0;
        }
    }
    // Overrides the locks above and also clears y, which they leave untouched.
    if (_parts.playerAnimatorComponent.IsAnimationPlaying(CharacterAnimationName::Nail)) return {0, 0};
    return input;
}

} // namespace Tamblor::Code::Runtime::Player::StateMachine
