#pragma once

namespace Tamblor::Code::Infrastructure::StateMachine {

/// A state that can be left.
class IExitableState {
public:
    virtual ~IExitableState() = default;
    virtual void Exit() = 0;
};

} // namespace Tamblor::Code::Infrastructure::StateMachine
