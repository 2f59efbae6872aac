/*
 * Drives the main menu: it starts the first level or opens the level selection, opens the comics,
 * and quits, with an optional question first. Injection hands over the services, SubscribeUpdates
 * ties the buttons and the Escape key to their handlers, and Cleanup unties them. Other windows
 * are made through the UI factory, so Back looks at the children of the factory's UI root to
 * decide which window the key is meant for.
 */
#include "Code/UI/Windows/MainMenu/MainMenuWindow.h"

// The window base injects these four; its injection is instantiated here.
#include "Code/Infrastructure/Services/Analytics/IAnalyticsEventHandler.h"
#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"
#include "Code/Infrastructure/Services/Sound/ISoundService.h"
#include "Code/Infrastructure/Services/StaticData/IStaticDataService.h"

#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"
#include "Code/Infrastructure/Services/SaveLoadService/PlayerProgress.h"
#include "Code/Infrastructure/Services/Sound/ISoundService.h"
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"
#include "Code/Infrastructure/StateMachine/IGameStateMachine.h"
#include "Code/Infrastructure/StateMachine/States/LoadLevelState.h"
#include "Code/UI/Windows/Comics/ComicsWindow.h"
#include "Code/UI/Windows/SelectLevel/BlueprintButton.h"
#include "Input/PlayerInput.h"

#include "engine/core/World.h"

namespace Tamblor::Code::UI::Windows::MainMenu {

using Infrastructure::Data::SceneID;
using Infrastructure::Data::WindowID;

void MainMenuWindow::DescribeFields(engine::assets::ComponentType<MainMenuWindow>& type) {
    WindowBase::DescribeFields(type);
    type.Field("_playButton", &MainMenuWindow::_playButton)
        .Field("_exitButton", &MainMenuWindow::_exitButton)
        .Field("_storyButton", &MainMenuWindow::_storyButton)
        .Field("_quitQuestion", &MainMenuWindow::_quitQuestion)
        .Field("_quitYesButton", &MainMenuWindow::_quitYesButton)
        .Field("_quitNoButton", &MainMenuWindow::_quitNoButton)
        .Field("_howToSheet", &MainMenuWindow::_howToSheet);
}

void MainMenuWindow::InjectFrom(engine::di::Container& container) {
    // The base takes its own services first. Construct has to run before SubscribeUpdates, which
    // needs _playerInput.
    WindowBase::InjectFrom(container);
    container.Invoke(*this, &MainMenuWindow::Construct);
}

void MainMenuWindow::Construct(Infrastructure::StateMachine::IGameStateMachine& gameStateMachine,
                               Infrastructure::Services::SaveLoadService::IPersistentProgressService& progressService,
                               Infrastructure::Services::UIFactory::IUIFactory& uiFactory,
                               Input::PlayerInput& playerInput) {
    _gameStateMachine = &gameStateMachine;
    _progressService = &progressService;
    _uiFactory = &uiFactory;
    _playerInput = &playerInput;
}

void MainMenuWindow::SubscribeUpdates() {
    // A button missing from the content is skipped, so the optional ones need no flag. Exit serves
    // both the menu's exit button and the question's yes: neither asks again, only the Escape key
    // does.
    if (auto* b = _exitButton.Get()) b->OnClick.Subscribe(this, &MainMenuWindow::Exit);
    if (auto* b = _playButton.Get()) b->OnClick.Subscribe(this, &MainMenuWindow::PlayOrSelectLevel);
    if (auto* b = _storyButton.Get()) b->OnClick.Subscribe(this, &MainMenuWindow::OpenStory);
    if (auto* b = _quitYesButton.Get()) b->OnClick.Subscribe(this, &MainMenuWindow::Exit);
    if (auto* b = _quitNoButton.Get()) b->OnClick.Subscribe(this, &MainMenuWindow::KeepPlaying);
    _playerInput->OnEscapePressed.Subscribe(this, &MainMenuWindow::Back);
}

void MainMenuWindow::Cleanup() {
    // UnsubscribeAll drops whatever this window put on a button, so the list names no handlers. A
    // button added to SubscribeUpdates must be added here too.
    for (auto* handle : {&_exitButton, &_playButton, &_storyButton, &_quitYesButton, &_quitNoButton})
        if (auto* b = handle->Get()) b->OnClick.UnsubscribeAll(this);
    // Still null if the window goes without having been injected.
    if (_playerInput) _playerInput->OnEscapePressed.Unsubscribe(this, &MainMenuWindow::Back);
}

void MainMenuWindow::PlayOrSelectLevel() {
    const auto* progress = _progressService->Progress();
    // Without a progress record, or with an unlocked level below 0, there is nothing to select
    // from yet and play goes straight to Level01; from 0 up the selection opens.
    if (progress && progress->LevelProgress.UnlockedLevel() >= 0) {
        _uiFactory->CreateWindow(WindowID::SelectLevel);
        return;
    }
    _gameStateMachine->Enter<Infrastructure::StateMachine::States::LoadLevelState, SceneID>(SceneID::Level01);
}

void MainMenuWindow::Exit() { GetWorld().RequestQuit(); }

void MainMenuWindow::OpenStory() {
    if (auto* sound = SoundService()) {
        // The clean-up goes before the comics music is set up, so that it cannot touch it. Without
        // a sound service the story still opens, just without this step.
        sound->CleanUp();
        sound->InitializeMusic(sound->SoundEvents().ComicsMusic());
    }
    _uiFactory->CreateWindow(WindowID::Comics);
}

void MainMenuWindow::ShowQuitQuestion(bool shown) {
    if (engine::Node* question = _quitQuestion.Get()) question->SetActive(shown);
}

bool MainMenuWindow::IsAskingToQuit() const {
    const engine::Node* question = _quitQuestion.Get();
    return question && question->IsActiveSelf();
}

void MainMenuWindow::Back() {
    engine::Node* root = _uiFactory->GetUIRoot();
    engine::Node* top = nullptr;
    // There is no break, so the last child that is not being destroyed wins, the one on top. With
    // the menu, window A and a window B already on its way out, top ends as A.
    if (root)
        for (auto& child : root->Children())
            if (!child->IsDestroying()) top = child.get();
    if (top && top != &GetNode()) {
        // The comics answer the back key themselves (they leave for the menu).
        if (top->GetComponent<SelectLevel::ComicsWindow>()) return;
        // The key is used up here even when the top node has no window component, so the quit
        // question does not come up underneath it.
        if (auto* window = top->GetComponent<Code::Windows::WindowBase>()) window->CloseWindow();
        return;
    }
    // An open how-to sheet is rolled up like a window is closed.
    if (_howToSheet && _howToSheet->GetNode().IsActiveSelf() && !IsAskingToQuit()) {
        // Skipped while the quit question is up: the key then answers the question and the sheet
        // stays open.
        _howToSheet->NotifyButtonPresed();
        return;
    }
    // Content without a question node quits at once.
    if (!_quitQuestion) {
        Exit();
        return;
    }
    // A toggle: the first press asks, the next one takes the question away again, like the no
    // button.
    ShowQuitQuestion(!IsAskingToQuit());
}

} // namespace Tamblor::Code::UI::Windows::MainMenu
