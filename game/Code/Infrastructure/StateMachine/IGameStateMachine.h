#pragma once
#include "Code/Infrastructure/StateMachine/IInitializableState.h"
#include "Code/Infrastructure/StateMachine/IPayloadedState.h"

#include <concepts>
#include <typeindex>
#include <utility>

namespace Tamblor::Code::Infrastructure::StateMachine {

/// The game's top-level flow. Every entry first exits the active state (even when it is the one being
/// entered); the new state is active before its Enter runs, so entries may nest.
class IGameStateMachine {
public:
    virtual ~IGameStateMachine() = default;

    template <class TState>
        requires std::derived_from<TState, IInitializableState>
    void Enter() {
        auto& state = static_cast<TState&>(ChangeState(typeid(TState)));
        static_cast<IState&>(state).Enter();
    }

    template <class TState, class TPayload>
        requires std::derived_from<TState, IInitializableState> && std::derived_from<TState, IPayloadedState<TPayload>>
    void Enter(TPayload payload) {
        auto& state = static_cast<TState&>(ChangeState(typeid(TState)));
        static_cast<IPayloadedState<TPayload>&>(state).Enter(std::move(payload));
    }

    /// Forgets the active state and every state.
    virtual void CleanUp() = 0;

protected:
    /// Exits the active state, makes the state of that type active and returns it.
    virtual IInitializableState& ChangeState(std::type_index stateType) = 0;
};

} // namespace Tamblor::Code::Infrastructure::StateMachine
