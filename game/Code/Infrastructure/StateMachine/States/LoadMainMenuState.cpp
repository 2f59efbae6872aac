/*
 * Entering asks the scene loader for the menu scene and leaves the rest to OnLoaded, which clears
 * the UI and sound, builds the menu and then turns the escape button on. If the static data
 * service names Level20 as the last completed level, two more windows open, the music changes and
 * that mark is reset.
 */
#include "Code/Infrastructure/StateMachine/States/LoadMainMenuState.h"

#include "Code/Infrastructure/Services/SceneLoaderService/ISceneLoader.h"
#include "Code/Infrastructure/Services/Sound/ISoundService.h"
#include "Code/Infrastructure/Services/StaticData/IStaticDataService.h"
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"
#include "Input/PlayerInput.h"

namespace Tamblor::Code::Infrastructure::StateMachine::States {

using Data::SceneID;
using Data::WindowID;

void LoadMainMenuState::Enter() {
    _sceneLoader.LoadScene(SceneID::MainMenuScene, [this] { OnLoaded(); });
}

void LoadMainMenuState::Enter(bool /*payload*/) { Enter(); }

void LoadMainMenuState::Exit() { _playerInput.DisableEscapeButton(); }

void LoadMainMenuState::OnLoaded() {
    _uiFactory.ClearUIRoot();
    _soundService.CleanUp();
    // The menu window has to be created before CheckGameComplete runs, because the windows opened
    // there belong over it.
    _uiFactory.CreateWindow(WindowID::MainMenu);
    const bool complete = CheckGameComplete();
    const auto& events = _soundService.SoundEvents();
    _soundService.InitializeMusic(complete ? events.ComicsMusic() : events.Music());
    _playerInput.EnableEscapeButton();
}

bool LoadMainMenuState::CheckGameComplete() {
    if (_staticDataService.LastCompleteLevel() != SceneID::Level20) return false;
    _uiFactory.CreateWindow(WindowID::About);
    _uiFactory.CreateWindow(WindowID::FinalComics);
    _staticDataService.SetLastCompleteLevel(std::nullopt);
    return true;
}

} // namespace Tamblor::Code::Infrastructure::StateMachine::States
