#pragma once
#include "Code/Infrastructure/StateMachine/IInitializableState.h"

#include "engine/di/Inject.h"

namespace Tamblor::Input {
class PlayerInput;
}
namespace Tamblor::Code::Infrastructure::Services {
namespace UIFactory {
class IUIFactory;
}
namespace Sound {
class ISoundService;
}
} // namespace Tamblor::Code::Infrastructure::Services

namespace Tamblor::Code::Infrastructure::StateMachine::States {

/// Playing a level. The escape action (the pause menu) works only in this state; leaving it closes every
/// window and forgets the level's sound emitters.
class GameLoopState final : public IInitializableState {
public:
    using Inject = engine::di::Inject<Services::UIFactory::IUIFactory&, Services::Sound::ISoundService&,
                                      Tamblor::Input::PlayerInput&>;

    GameLoopState(Services::UIFactory::IUIFactory& uiFactory, Services::Sound::ISoundService& soundService,
                  Tamblor::Input::PlayerInput& playerInput)
        : _uiFactory(uiFactory), _soundService(soundService), _playerInput(playerInput) {}

    void Enter() override;
    void Exit() override;
    void SetupStateMachine(IGameStateMachine& gameStateMachine) override { _gameStateMachine = &gameStateMachine; }

private:
    Services::UIFactory::IUIFactory& _uiFactory;
    Services::Sound::ISoundService& _soundService;
    Tamblor::Input::PlayerInput& _playerInput;
    IGameStateMachine* _gameStateMachine = nullptr;
};

} // namespace Tamblor::Code::Infrastructure::StateMachine::States
