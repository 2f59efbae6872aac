#include "Code/Runtime/Player/StateMachine/NoInputState.h"

#include "Code/Runtime/Components/MovementComponent.h"
#include "Input/PlayerInput.h"

namespace Tamblor::Code::Runtime::Player::StateMachine {

NoInputState::NoInputState(PlayerStateMachine& stateMachine, Input::PlayerInput& playerInput,
                           Components::MovementComponent& movementComponent)
    : _stateMachine(stateMachine), _playerInput(playerInput), _movementComponent(movementComponent) {}

void NoInputState::Enter() { _playerInput.DisableAllInput(); }

void NoInputState::Exit() { _playerInput.EnableAllInput(); }

void NoInputState::Tick() { _movementComponent.UpdateInput({0, 0}); }

// Below the minimum input the horizontal velocity goes to 0 at once; the vertical stays the engine's.
void NoInputState::FixedTick() { _movementComponent.UpdateMovement(); }

} // namespace Tamblor::Code::Runtime::Player::StateMachine
