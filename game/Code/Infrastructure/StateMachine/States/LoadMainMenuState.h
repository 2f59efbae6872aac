#pragma once
#include "Code/Infrastructure/StateMachine/IInitializableState.h"
#include "Code/Infrastructure/StateMachine/IPayloadedState.h"

#include "engine/di/Inject.h"

namespace Tamblor::Input {
class PlayerInput;
}
namespace Tamblor::Code::Infrastructure::Services {
namespace SceneLoaderService {
class ISceneLoader;
}
namespace UIFactory {
class IUIFactory;
}
namespace Sound {
class ISoundService;
}
namespace StaticData {
class IStaticDataService;
}
} // namespace Tamblor::Code::Infrastructure::Services

namespace Tamblor::Code::Infrastructure::StateMachine::States {

/// Entered when the player leaves a level or the comics: loads the menu scene behind the loading screen,
/// then opens the main menu with the menu music and switches the back key on. After the last level has
/// been won in this run, the about window and the final comics come up over it, once.
class LoadMainMenuState final : public IInitializableState, public IPayloadedState<bool> {
public:
    using Inject = engine::di::Inject<Services::SceneLoaderService::ISceneLoader&, Services::UIFactory::IUIFactory&,
                                      Services::Sound::ISoundService&, Services::StaticData::IStaticDataService&,
                                      Input::PlayerInput&>;
    LoadMainMenuState(Services::SceneLoaderService::ISceneLoader& sceneLoader,
                      Services::UIFactory::IUIFactory& uiFactory, Services::Sound::ISoundService& soundService,
                      Services::StaticData::IStaticDataService& staticDataService, Input::PlayerInput& playerInput)
        : _sceneLoader(sceneLoader), _uiFactory(uiFactory), _soundService(soundService),
          _staticDataService(staticDataService), _playerInput(playerInput) {}

    void Enter() override;
    /// The same as Enter(); the payload is not used.
    void Enter(bool payload) override;
    /// Switches the back key off again: the level that follows switches it on when play starts.
    void Exit() override;
    void SetupStateMachine(IGameStateMachine& gameStateMachine) override { _gameStateMachine = &gameStateMachine; }

private:
    void OnLoaded();
    /// True when the last level was won in this run: the about window and the final comics are shown and
    /// the mark is cleared.
    bool CheckGameComplete();

    Services::SceneLoaderService::ISceneLoader& _sceneLoader;
    Services::UIFactory::IUIFactory& _uiFactory;
    Services::Sound::ISoundService& _soundService;
    Services::StaticData::IStaticDataService& _staticDataService;
    Input::PlayerInput& _playerInput;
    IGameStateMachine* _gameStateMachine = nullptr;
};

} // namespace Tamblor::Code::Infrastructure::StateMachine::States
