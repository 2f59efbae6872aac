#pragma once
#include "Code/Infrastructure/Data/SceneID.h"
#include "Code/Infrastructure/StateMachine/IInitializableState.h"
#include "Code/Infrastructure/StateMachine/IPayloadedState.h"

#include <optional>
#include <string>

namespace Tamblor::Code::Infrastructure::StateMachine::States {

/// Loads a level scene and sets the level up. The scene loader and the level set-up are not part of
/// this build yet: entering says so in the log and keeps the level asked for, and nothing is loaded.
class LoadLevelState final : public IInitializableState,
                             public IPayloadedState<Data::SceneID>,
                             public IPayloadedState<std::string> {
public:
    /// Reloads the active scene.
    void Enter() override;
    /// Loads the level of that SceneID.
    void Enter(Data::SceneID levelID) override;
    /// Loads the scene of that name.
    void Enter(std::string sceneName) override;
    void Exit() override {}
    void SetupStateMachine(IGameStateMachine& gameStateMachine) override { _gameStateMachine = &gameStateMachine; }

    /// The scene asked for last (its name), none before the first entry.
    const std::optional<std::string>& RequestedScene() const { return _requestedScene; }

private:
    void Request(std::string sceneName);

    IGameStateMachine* _gameStateMachine = nullptr;
    std::optional<std::string> _requestedScene;
};

} // namespace Tamblor::Code::Infrastructure::StateMachine::States
