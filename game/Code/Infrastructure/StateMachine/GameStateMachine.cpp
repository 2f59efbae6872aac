/*
 * Maps each concrete state type to its instance and switches between them. ChangeState exits the
 * current state and records the next one, and the caller then runs Enter on it.
 */
#include "Code/Infrastructure/StateMachine/GameStateMachine.h"

#include "Code/Infrastructure/StateMachine/States/BootstrapState.h"
#include "Code/Infrastructure/StateMachine/States/GameLoopState.h"
#include "Code/Infrastructure/StateMachine/States/LoadLevelState.h"
#include "Code/Infrastructure/StateMachine/States/LoadMainMenuState.h"

#include "engine/core/Assert.h"

#include <array>

namespace Tamblor::Code::Infrastructure::StateMachine {

GameStateMachine::GameStateMachine(States::BootstrapState& bootstrapState, States::LoadMainMenuState& loadMainMenuState,
                                   States::LoadLevelState& loadLevelState, States::GameLoopState& gameLoopState) {
    const std::array<std::pair<std::type_index, IInitializableState*>, 4> states = {{
        {typeid(States::BootstrapState), &bootstrapState},
        {typeid(States::LoadMainMenuState), &loadMainMenuState},
        {typeid(States::LoadLevelState), &loadLevelState},
        {typeid(States::GameLoopState), &gameLoopState},
    }};
    for (auto& [type, state] : states) _states.emplace(type, state);
    // A second loop, so that every state is registered before any of them receives the machine.
    for (auto& [type, state] : states) state->SetupStateMachine(*this);
}

// Drops the pointers without calling Exit on the active state; a later ChangeState then fails the
// assertion in GetState.
void GameStateMachine::CleanUp() {
    _activeState = nullptr;
    _states.clear();
}

IInitializableState& GameStateMachine::ChangeState(std::type_index stateType) {
    // Exit may run while that state's own Enter is still on the stack: BootstrapState enters the
    // next state from inside its Enter.
    if (_activeState) _activeState->Exit();
    IInitializableState& state = GetState(stateType);
    _activeState = &state;
    return state;
}

// Matches the exact type only; a class derived from a registered state would not be found.
IInitializableState& GameStateMachine::GetState(std::type_index stateType) {
    auto it = _states.find(stateType);
    ENGINE_ASSERT(it != _states.end(), std::string("the game has no state ") + stateType.name());
    return *it->second;
}

} // namespace Tamblor::Code::Infrastructure::StateMachine
