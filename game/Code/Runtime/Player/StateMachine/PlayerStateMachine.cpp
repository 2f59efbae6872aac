/*
 * Keeps one instance of each player state, keyed by its type, and passes ticks to the active one.
 * EnterState exits the old state, looks up the new one and then enters it, so Exit runs before the
 * next Enter.
 */
#include "Code/Runtime/Player/StateMachine/PlayerStateMachine.h"

#include "Code/Runtime/Player/StateMachine/BasicMovementState.h"
#include "Code/Runtime/Player/StateMachine/NoInputState.h"

namespace Tamblor::Code::Runtime::Player::StateMachine {

PlayerStateMachine::PlayerStateMachine(const PlayerParts& parts) {
    _states[typeid(BasicMovementState)] = std::make_unique<BasicMovementState>(*this, parts);
    _states[typeid(NoInputState)] = std::make_unique<NoInputState>(*this, parts.playerInput, parts.movementComponent);
}

PlayerStateMachine::~PlayerStateMachine() = default;

ITickableState* PlayerStateMachine::EnterState(std::type_index type) {
    ITickableState* state = ChangeState(type);
    if (state) state->Enter();
    return state;
}

ITickableState* PlayerStateMachine::ChangeState(std::type_index type) {
    if (_activeState) _activeState->Exit();
    // The old state has already exited, so a type that is not in the map leaves no active state
    // instead of keeping the old one.
    auto it = _states.find(type);
    _activeState = it == _states.end() ? nullptr : it->second.get();
    return _activeState;
}

void PlayerStateMachine::Tick() {
    if (_activeState) _activeState->Tick();
}

void PlayerStateMachine::FixedTick() {
    if (_activeState) _activeState->FixedTick();
}

void PlayerStateMachine::CleanUp() {
    // _activeState points into _states, so it is exited and nulled before the map destroys the
    // states.
    if (_activeState) _activeState->Exit();
    _activeState = nullptr;
    _states.clear();
}

} // namespace Tamblor::Code::Runtime::Player::StateMachine
