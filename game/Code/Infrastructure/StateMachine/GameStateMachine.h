#pragma once
#include "Code/Infrastructure/StateMachine/IGameStateMachine.h"

#include "engine/di/Inject.h"

#include <map>

namespace Tamblor::Code::Infrastructure::StateMachine {

namespace States {
class BootstrapState;
class LoadMainMenuState;
class LoadLevelState;
class GameLoopState;
} // namespace States

/// Holds the four states by their concrete types. The container creates the states first, then this.
class GameStateMachine final : public IGameStateMachine {
public:
    using Inject = engine::di::Inject<States::BootstrapState&, States::LoadMainMenuState&, States::LoadLevelState&,
                                      States::GameLoopState&>;

    GameStateMachine(States::BootstrapState& bootstrapState, States::LoadMainMenuState& loadMainMenuState,
                     States::LoadLevelState& loadLevelState, States::GameLoopState& gameLoopState);

    /// The state entered last; nullptr before the first entry.
    IExitableState* ActiveState() const { return _activeState; }
    void CleanUp() override;

protected:
    IInitializableState& ChangeState(std::type_index stateType) override;

private:
    IInitializableState& GetState(std::type_index stateType);

    std::map<std::type_index, IInitializableState*> _states;
    IExitableState* _activeState = nullptr;
};

} // namespace Tamblor::Code::Infrastructure::StateMachine
