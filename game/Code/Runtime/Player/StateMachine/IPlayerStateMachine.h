#pragma once
#include "Code/Runtime/Player/StateMachine/ITickableState.h"

#include <typeindex>

namespace Tamblor::Code::Runtime::Player::StateMachine {

/// The character's own two-state machine.
class IPlayerStateMachine {
public:
    virtual ~IPlayerStateMachine() = default;

    /// None before the first Enter and after CleanUp.
    virtual ITickableState* ActiveState() const = 0;
    /// Exits the active state (even when it is the same one), then enters TState.
    template <class TState> TState* Enter() { return static_cast<TState*>(EnterState(typeid(TState))); }
    virtual void Tick() = 0;
    virtual void FixedTick() = 0;
    virtual void CleanUp() = 0;

protected:
    virtual ITickableState* EnterState(std::type_index type) = 0;
};

} // namespace Tamblor::Code::Runtime::Player::StateMachine
