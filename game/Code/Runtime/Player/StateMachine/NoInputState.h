#pragma once
#include "Code/Runtime/Player/StateMachine/ITickableState.h"

namespace Tamblor::Input {
class PlayerInput;
}
namespace Tamblor::Code::Runtime::Components {
class MovementComponent;
}

namespace Tamblor::Code::Runtime::Player::StateMachine {

class PlayerStateMachine;

/// A dead builder, or one who has won: every input is off, and he keeps no sideways motion of his own
/// while gravity still acts.
class NoInputState final : public ITickableState {
public:
    NoInputState(PlayerStateMachine& stateMachine, Input::PlayerInput& playerInput,
                 Components::MovementComponent& movementComponent);

    void Enter() override;
    void Exit() override;
    void Tick() override;
    void FixedTick() override;

private:
    PlayerStateMachine& _stateMachine;
    Input::PlayerInput& _playerInput;
    Components::MovementComponent& _movementComponent;
};

} // namespace Tamblor::Code::Runtime::Player::StateMachine
