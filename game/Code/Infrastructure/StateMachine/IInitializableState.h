#pragma once
#include "Code/Infrastructure/StateMachine/IState.h"

namespace Tamblor::Code::Infrastructure::StateMachine {

class IGameStateMachine;

/// A state of the game's machine; the machine hands itself over once it has all four states.
class IInitializableState : public IState {
public:
    virtual void SetupStateMachine(IGameStateMachine& gameStateMachine) = 0;
};

} // namespace Tamblor::Code::Infrastructure::StateMachine
