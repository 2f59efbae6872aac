#pragma once
#include "Code/Infrastructure/StateMachine/IInitializableState.h"
#include "Code/Infrastructure/StateMachine/IPayloadedState.h"

namespace Tamblor::Code::Infrastructure::StateMachine::States {

/// Entered when the player leaves a level or the comics. Its entries do nothing of their own: leaving
/// the game loop already closed the windows, and the player stays in the level until a restart,
/// continue or level choice.
class LoadMainMenuState final : public IInitializableState, public IPayloadedState<bool> {
public:
    void Enter() override {}
    void Enter(bool /*payload*/) override {}
    void Exit() override {}
    void SetupStateMachine(IGameStateMachine& gameStateMachine) override { _gameStateMachine = &gameStateMachine; }

private:
    IGameStateMachine* _gameStateMachine = nullptr;
};

} // namespace Tamblor::Code::Infrastructure::StateMachine::States
