#pragma once
#include "Code/Infrastructure/Data/TutorialState.h"

namespace Tamblor::Code::Runtime::Tutorial {

/// The tutorial reached a step.
struct TutorialEvent {
    explicit TutorialEvent(Infrastructure::Data::TutorialState state) : State(state) {}
    Infrastructure::Data::TutorialState State;
};

} // namespace Tamblor::Code::Runtime::Tutorial
