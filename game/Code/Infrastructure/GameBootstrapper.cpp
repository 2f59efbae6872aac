/*
 * Hands control to the state machine received through Construct. Without that injection it logs
 * the node's path and enters no state.
 */
#include "Code/Infrastructure/GameBootstrapper.h"

#include "Code/Infrastructure/StateMachine/States/BootstrapState.h"

#include "engine/core/Log.h"

namespace Tamblor::Code::Infrastructure {

void GameBootstrapper::OnFirstFrame() {
    if (!_gameStateMachine) {
        engine::Log::Error("GameBootstrapper on '{}' was never injected; the game cannot start", GetNode().Path());
        return;
    }
    _gameStateMachine->Enter<StateMachine::States::BootstrapState>();
}

} // namespace Tamblor::Code::Infrastructure
