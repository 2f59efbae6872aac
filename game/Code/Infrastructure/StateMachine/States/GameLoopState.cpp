/*
 * Entering turns the escape button on for the time of play; leaving empties the UI root, turns the
 * button off again and clears the in-game sound emitters.
 */
#include "Code/Infrastructure/StateMachine/States/GameLoopState.h"

#include "Code/Infrastructure/Services/Sound/ISoundService.h"
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"
#include "Input/PlayerInput.h"

namespace Tamblor::Code::Infrastructure::StateMachine::States {

void GameLoopState::Enter() { _playerInput.EnableEscapeButton(); }

void GameLoopState::Exit() {
    _uiFactory.ClearUIRoot();
    _playerInput.DisableEscapeButton();
    _soundService.ClearInGameEmitters();
}

} // namespace Tamblor::Code::Infrastructure::StateMachine::States
