#pragma once
#include "Code/Infrastructure/StateMachine/IExitableState.h"

namespace Tamblor::Code::Infrastructure::StateMachine {

/// A state entered without a payload.
class IState : public virtual IExitableState {
public:
    virtual void Enter() = 0;
};

} // namespace Tamblor::Code::Infrastructure::StateMachine
