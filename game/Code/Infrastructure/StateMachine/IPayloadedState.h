#pragma once
#include "Code/Infrastructure/StateMachine/IExitableState.h"

namespace Tamblor::Code::Infrastructure::StateMachine {

/// A state entered with a payload (a level to load, a flag).
template <class TPayload> class IPayloadedState : public virtual IExitableState {
public:
    virtual void Enter(TPayload levelID) = 0;
};

} // namespace Tamblor::Code::Infrastructure::StateMachine
