/*
 * Takes the player from a finished level to the next game state. Restart and exit enter a state
 * directly, while Continue also counts the level, picks the next scene and saves the progress.
 * InjectFrom must run before a button is pressed, because the handlers use the services without a
 * null test. SubscribeUpdates and Cleanup are a pair and must name the same buttons and methods.
 */
#include "Code/UI/Windows/WinLose/LevelEndWindow.h"

#include "Code/Windows/WindowInjection.h"

#include "Code/Infrastructure/Data/SceneID.h"
#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"
#include "Code/Infrastructure/Services/SaveLoadService/ISaveLoadService.h"
#include "Code/Infrastructure/StateMachine/IGameStateMachine.h"
#include "Code/Infrastructure/StateMachine/States/LoadLevelState.h"
#include "Code/Infrastructure/StateMachine/States/LoadMainMenuState.h"

#include "engine/di/Container.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace Tamblor::Code::UI::Windows::WinLose {

namespace States = Infrastructure::StateMachine::States;
using Infrastructure::Data::SceneID;

void LevelEndWindow::Construct(Infrastructure::StateMachine::IGameStateMachine& gameStateMachine,
                               Infrastructure::Services::SaveLoadService::IPersistentProgressService& progressService,
                               Infrastructure::Services::SaveLoadService::ISaveLoadService& saveLoadService) {
    _gameStateMachine = &gameStateMachine;
    _progressService = &progressService;
    _saveLoadService = &saveLoadService;
}

void LevelEndWindow::SubscribeUpdates() {
    if (auto* b = _restartButton.Get()) b->OnClick.Subscribe(this, &LevelEndWindow::RestartGame);
    if (auto* b = _exitButton.Get()) b->OnClick.Subscribe(this, &LevelEndWindow::ExitGame);
}

void LevelEndWindow::Cleanup() {
    if (auto* b = _restartButton.Get()) b->OnClick.Unsubscribe(this, &LevelEndWindow::RestartGame);
    if (auto* b = _exitButton.Get()) b->OnClick.Unsubscribe(this, &LevelEndWindow::ExitGame);
}

// No SceneID is passed, unlike in Continue, so the choice of scene is left to the state.
void LevelEndWindow::RestartGame() { _gameStateMachine->Enter<States::LoadLevelState>(); }

void LevelEndWindow::ExitGame() { _gameStateMachine->Enter<States::LoadMainMenuState>(); }

int32_t LevelEndWindow::NextLevel() {
    int32_t next = 1;
    const std::string& active = GetWorld().ActiveScene().Name();
    // Looks up the active scene by name and moves one on by subtracting the negative offset:
    // SceneID 5 gives 5 - (-1) = 6. If no name matches, next stays 1.
    for (size_t i = 0; i < Infrastructure::Data::MemberCount<SceneID>(); ++i)
        if (Infrastructure::Data::ToText(SceneID(i)) == active) next = static_cast<int32_t>(i) - LEVEL_ID_OFFSET;
    auto* progress = _progressService->Progress();
    // After SceneID 21, next is 22, which is above MAX_LEVEL_ID, so a random level is drawn.
    // Random-level mode draws one after any scene; without progress only the first test counts.
    if (next > MAX_LEVEL_ID || (progress && progress->LevelProgress.RandomLevelMode()))
        next = GetWorld().GetRandom().Range(MIN_RANDOM_LEVEL_ID, MAX_LEVEL_ID);
    return next;
}

void LevelEndWindow::Continue() {
    // Two taps in one frame must count the level once.
    if (_continued) return;
    // Not reset anywhere in this class, so one window continues at most once.
    _continued = true;
    auto* progress = _progressService->Progress();
    // Comes before NextLevel, which reads RandomLevelMode from the same progress.
    if (progress) progress->LevelProgress.AddLevel();
    const int32_t next = NextLevel();
    _gameStateMachine->Enter<States::LoadLevelState, SceneID>(SceneID(next));
    if (progress) progress->LevelProgress.SaveLevel(next);
    // Last, so that the progress being saved already holds both the counted level and the next
    // one.
    _saveLoadService->SaveProgress();
}

std::string LevelEndWindow::GetJokeText() {
    if (_jokeMassenge.empty()) {
        engine::Log::Warning("{} on '{}': no _jokeMassenge lines in the template", "LevelEndWindow", GetNode().Path());
        return {};
    }
    // The upper bound is exclusive: four lines give an index from 0 to 3. The empty list has
    // already returned above, so the range holds at least one index.
    return _jokeMassenge[static_cast<size_t>(GetWorld().GetRandom().Range(0, static_cast<int>(_jokeMassenge.size())))];
}

void LevelEndWindow::SetJoke() {
    if (_jokeText) _jokeText->text = GetJokeText();
}

void LevelEndWindow::InjectFrom(engine::di::Container& container) {
    WindowBase::InjectFrom(container);
    // Gives the base its three services. LoseWindow and WinWindow declare a Construct of their own
    // and invoke it after this one.
    container.Invoke(static_cast<LevelEndWindow&>(*this), &LevelEndWindow::Construct);
}

} // namespace Tamblor::Code::UI::Windows::WinLose
