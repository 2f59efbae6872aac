/*
 * Opens and closes a level's pause window and freezes the level meanwhile. Escape and the HUD
 * button both go through PauseMenuAction, which chooses by state: window pending, window open, or
 * level still in play. OpenMenu freezes and makes the window in one go, while OnApplicationPause
 * only freezes and sets _windowPending, which leaves the window to OnFrame. CloseMenu lets the
 * level run again and is also what the window's resume event calls.
 */
#include "Code/UI/Windows/PauseMenu/PauseMenuLoader.h"

#include "Code/Infrastructure/Data/WindowID.h"
#include "Code/Infrastructure/Services/SaveLoadService/ISaveLoadService.h"
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Infrastructure/Services/Sound/ISoundService.h"
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"
#include "Code/Runtime/Environment/MapRotator.h"
#include "Code/UI/Windows/PauseMenu/PauseMenuWindow.h"
#include "Code/UI/Windows/WinLose/LevelEndWindow.h"
#include "Input/PlayerInput.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"

namespace Tamblor::Code::UI::Windows::PauseMenu {

void PauseMenuLoader::Construct(Tamblor::Input::PlayerInput& playerInput,
                                Infrastructure::Services::UIFactory::IUIFactory& uIFactory,
                                Infrastructure::Services::Sound::ISoundService& soundService,
                                Infrastructure::Services::SaveLoadService::ISaveLoadService& saveLoadService,
                                Infrastructure::Services::SceneContext::ISceneContextService& sceneContextService) {
    _playerInput = &playerInput;
    _uIFactory = &uIFactory;
    _soundService = &soundService;
    _saveLoadService = &saveLoadService;
    _sceneContextService = &sceneContextService;
}

void PauseMenuLoader::OnCreated() {
    if (_playerInput) _playerInput->OnEscapePressed.Subscribe(this, &PauseMenuLoader::PauseMenuAction);
    if (auto* button = _pauseButton.Get()) button->OnClick.Subscribe(this, &PauseMenuLoader::PauseMenuAction);
}

void PauseMenuLoader::OnDestroyed() {
    if (_playerInput) _playerInput->OnEscapePressed.Unsubscribe(this, &PauseMenuLoader::PauseMenuAction);
    if (auto* button = _pauseButton.Get()) button->OnClick.Unsubscribe(this, &PauseMenuLoader::PauseMenuAction);
}

bool PauseMenuLoader::IsOpened() const {
    // A window already on its way out counts as closed.
    const engine::Node* window = _settingsWindow.Get();
    return window && !window->IsDestroying();
}

bool PauseMenuLoader::LevelEnded() const {
    engine::Node* root = _uIFactory ? _uIFactory->GetUIRoot() : nullptr;
    if (!root) return false;
    // The end is read from the windows under the UI root, not from a flag, so it holds just as
    // long as a win or lose window stands there.
    for (auto& child : root->Children())
        if (!child->IsDestroying() && child->GetComponent<WinLose::LevelEndWindow>()) return true;
    return false;
}

void PauseMenuLoader::PauseMenuAction() {
    // Tested first: the level is already frozen but has no window yet, so the press brings the
    // window at once and does not freeze a second time.
    if (_windowPending)
        CreatePauseWindow();
    else if (IsOpened())
        CloseMenu();
    else if (!LevelEnded())
        OpenMenu();
}

void PauseMenuLoader::OpenMenu() {
    FreezeLevel();
    CreatePauseWindow();
}

void PauseMenuLoader::FreezeLevel() {
    _soundService->StopInGameSounds();
    // The rotation loop is not a level emitter; it must not go on playing under the pause.
    if (auto* rotator = _sceneContextService->MapRotator()) rotator->StopRotationSound();
    _playerInput->DisableMovement();
    // CloseMenu sets the scale back to 1, and so does the pause window's Cleanup when the player
    // leaves by another button.
    GetWorld().GetTime().SetTimeScale(0);
}

void PauseMenuLoader::CreatePauseWindow() {
    // Cleared here, whoever calls, so that OnFrame does not make a second window.
    _windowPending = false;
    _settingsWindow = _uIFactory->CreateWindow(Infrastructure::Data::WindowID::Pause);
    // Each pause makes a new window, so its resume event has to be tied again each time.
    if (engine::Node* window = _settingsWindow.Get())
        if (auto* pause = window->GetComponent<PauseMenuWindow>())
            pause->OnResumePressed.Subscribe(this, &PauseMenuLoader::CloseMenu);
}

void PauseMenuLoader::CloseMenu() {
    _windowPending = false;
    _soundService->ResumeInGameSounds();
    _uIFactory->ClearUIRoot();
    _playerInput->EnableMovement();
    GetWorld().GetTime().SetTimeScale(1);
}

void PauseMenuLoader::OnApplicationPause(bool paused) {
    if (!paused) return; // back from the background: the level stays paused until the player resumes
    // Only a level in play pauses: not while it loads behind the loading screen, nor once it has ended.
    if (_playerInput->IsEscapeButtonEnabled() && !IsOpened() && !_windowPending && !LevelEnded()) {
        FreezeLevel();
        _windowPending = true;
    }
    // Outside the condition on purpose of the save: progress is written on every move to the
    // background, also when the level is already paused, loading or over.
    _saveLoadService->SaveProgress();
}

void PauseMenuLoader::OnFrame() {
    if (!_windowPending) return;
    // A win or lose window may have come up since the freeze. It has its own buttons, so the pause
    // window is dropped and not put over it.
    if (LevelEnded()) {
        _windowPending = false;
        return;
    }
    CreatePauseWindow();
}

} // namespace Tamblor::Code::UI::Windows::PauseMenu
