#include "Code/UI/Windows/PauseMenu/PauseMenuWindow.h"

#include "Code/Windows/WindowInjection.h"

#include "Code/Infrastructure/StateMachine/IGameStateMachine.h"
#include "Code/Infrastructure/StateMachine/States/LoadLevelState.h"
#include "Code/Infrastructure/StateMachine/States/LoadMainMenuState.h"

#include "engine/di/Container.h"
#include "engine/core/World.h"

namespace Tamblor::Code::UI::Windows::PauseMenu {

void PauseMenuWindow::DescribeFields(engine::assets::ComponentType<PauseMenuWindow>& type) {
    WindowBase::DescribeFields(type);
    type.Field("_restartButton", &PauseMenuWindow::_restartButton)
        .Field("_exitButton", &PauseMenuWindow::_exitButton)
        .Field("_resumeButton", &PauseMenuWindow::_resumeButton);
}

void PauseMenuWindow::SubscribeUpdates() {
    if (auto* b = _restartButton.Get()) b->OnClick.Subscribe(this, &PauseMenuWindow::Restart);
    if (auto* b = _exitButton.Get()) b->OnClick.Subscribe(this, &PauseMenuWindow::Exit);
    if (auto* b = _resumeButton.Get()) b->OnClick.Subscribe(this, &PauseMenuWindow::Resume);
}

void PauseMenuWindow::Cleanup() {
    GetWorld().GetTime().SetTimeScale(1);
    if (auto* b = _restartButton.Get()) b->OnClick.Unsubscribe(this, &PauseMenuWindow::Restart);
    if (auto* b = _exitButton.Get()) b->OnClick.Unsubscribe(this, &PauseMenuWindow::Exit);
    if (auto* b = _resumeButton.Get()) b->OnClick.Unsubscribe(this, &PauseMenuWindow::Resume);
}

void PauseMenuWindow::Restart() {
    _gameStateMachine->Enter<Infrastructure::StateMachine::States::LoadLevelState>();
}

void PauseMenuWindow::Exit() { _gameStateMachine->Enter<Infrastructure::StateMachine::States::LoadMainMenuState>(); }

void PauseMenuWindow::Resume() {
    if (OnResumePressed.HasSubscribers()) OnResumePressed.Raise();
}

void PauseMenuWindow::InjectFrom(engine::di::Container& container) {
    WindowBase::InjectFrom(container);
    container.Invoke(*this, &PauseMenuWindow::Construct);
}

} // namespace Tamblor::Code::UI::Windows::PauseMenu
