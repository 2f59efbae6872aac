#pragma once
#include "Code/Infrastructure/StateMachine/IState.h"

namespace Tamblor::Code::Runtime::Player::StateMachine {

/// A character state: entered and left like the game's states, ticked every frame and every physics step.
class ITickableState : public Infrastructure::StateMachine::IState {
public:
    virtual void Tick() = 0;
    virtual void FixedTick() = 0;
};

} // namespace Tamblor::Code::Runtime::Player::StateMachine
