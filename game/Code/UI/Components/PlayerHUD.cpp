/*
 * Fills in the level's HUD texts and passes button clicks on to the game's services. Construct
 * stores the services and then runs Init, so the content fields have to be set before injection
 * for the texts and buttons to be reached. Restart and Exit switch the game state, Skip reports a
 * win and OpenSettings asks for a window. SetNailUI fades the hint's canvas group, with one tween
 * handle for each direction.
 */
#include "Code/UI/Components/PlayerHUD.h"

#include "Code/Infrastructure/Data/WindowID.h"
#include "Code/Infrastructure/Services/Analytics/ILevelDataService.h"
#include "Code/Infrastructure/Services/ProjectData/IProjectDataService.h"
#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"
#include "Code/Infrastructure/StateMachine/IGameStateMachine.h"
#include "Code/Infrastructure/StateMachine/States/LoadLevelState.h"
#include "Code/Infrastructure/StateMachine/States/LoadMainMenuState.h"
#include "Code/Runtime/Systems/GameProcess/WinLoseTracker.h"
#include "Code/UI/Components/LevelStarsUI.h"

#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <string>

namespace Tamblor::Code::UI::Components {

namespace States = Infrastructure::StateMachine::States;

// The strings are the keys content uses, so a name such as _maxIntencity has to keep its spelling
// here and there.
void PlayerHUD::DescribeFields(engine::assets::ComponentType<PlayerHUD>& type) {
    type.Field("_nailUI", &PlayerHUD::_nailUI)
        .Field("_restartButton", &PlayerHUD::_restartButton)
        .Field("_homeButton", &PlayerHUD::_homeButton)
        .Field("_settingsButton", &PlayerHUD::_settingsButton)
        .Field("_skipLevelButton", &PlayerHUD::_skipLevelButton)
        .Field("_fadeTime", &PlayerHUD::_fadeTime)
        .Field("_maxIntencity", &PlayerHUD::_maxIntencity)
        .Field("_starsDisplay", &PlayerHUD::_starsDisplay)
        .Field("_levelNumber", &PlayerHUD::_levelNumber)
        .Field("_coinsAmount", &PlayerHUD::_coinsAmount);
}

void PlayerHUD::Construct(Infrastructure::StateMachine::IGameStateMachine& gameStateMachine,
                          Infrastructure::Services::UIFactory::IUIFactory& uiFactory,
                          Infrastructure::Services::SaveLoadService::IPersistentProgressService& progressService,
                          Infrastructure::Services::SceneContext::ISceneContextService& sceneContextService,
                          Infrastructure::Services::Analytics::ILevelDataService& levelDataService,
                          Infrastructure::Services::ProjectData::IProjectDataService& projectDataService) {
    _gameStateMachine = &gameStateMachine;
    _uiFactory = &uiFactory;
    _progressService = &progressService;
    _sceneContextService = &sceneContextService;
    _levelDataService = &levelDataService;
    _projectDataService = &projectDataService;
    // Has to come last: Init and the button methods use the stored services without checking them
    // for null.
    Init();
}

void PlayerHUD::Init() {
    // Sets only the starting value; later changes reach the text when other code calls
    // UpdateCoins.
    UpdateCoins(_projectDataService->GetCoins());
    Subscribe();
    // Without a record the level line stays as authored.
    if (auto* progress = _progressService->Progress(); progress && _levelNumber)
        _levelNumber->text = "Level " + std::to_string(progress->LevelProgress.LevelNumber());
}

void PlayerHUD::Subscribe() {
    // A button that content leaves out is skipped, and the others still work.
    if (auto* b = _restartButton.Get()) b->OnClick.Subscribe(this, &PlayerHUD::Restart);
    if (auto* b = _homeButton.Get()) b->OnClick.Subscribe(this, &PlayerHUD::Exit);
    if (auto* b = _settingsButton.Get()) b->OnClick.Subscribe(this, &PlayerHUD::OpenSettings);
    if (auto* b = _skipLevelButton.Get()) b->OnClick.Subscribe(this, &PlayerHUD::Skip);
}

// Has to mirror Subscribe pair by pair. A button left out here would keep calling into this
// component after it is gone.
void PlayerHUD::Unsubscribe() {
    if (auto* b = _restartButton.Get()) b->OnClick.Unsubscribe(this, &PlayerHUD::Restart);
    if (auto* b = _homeButton.Get()) b->OnClick.Unsubscribe(this, &PlayerHUD::Exit);
    if (auto* b = _settingsButton.Get()) b->OnClick.Unsubscribe(this, &PlayerHUD::OpenSettings);
    if (auto* b = _skipLevelButton.Get()) b->OnClick.Unsubscribe(this, &PlayerHUD::Skip);
}

void PlayerHUD::OnDestroyed() {
    Unsubscribe();
    // The completion callbacks capture this, so no fade may be left to finish after the component
    // is destroyed.
    if (_hideImageTween) _hideImageTween.Kill(false);
    _hideImageTween.Reset();
    if (_showImageTween) _showImageTween.Kill(false);
    _showImageTween.Reset();
}

void PlayerHUD::SetNailUI(bool stateToSet) {
    if (stateToSet)
        ShowUI();
    else
        HideUI();
}

void PlayerHUD::ShowUI() {
    // SetNailUI can be called every physics step, so a fade already held in the handle is left to
    // run. Restarting it each time would begin the easing again and keep the hint from reaching
    // its target.
    if (_showImageTween || !_nailUI) return;
    // A local copy lets the getter and setter below capture the group itself and not this
    // component.
    engine::ui::CanvasGroup* group = _nailUI;
    _showImageTween =
        engine::tween::Tweens(GetWorld())
            .To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, _maxIntencity, _fadeTime)
            .SetEase(engine::tween::Ease::InOutCubic)
            .SetTarget(*_nailUI)
            .OnComplete([this] {
                if (_showImageTween) _showImageTween.Kill(false);
                _showImageTween.Reset();
            });
}

void PlayerHUD::HideUI() {
    if (_hideImageTween || !_nailUI) return;
    // A show fade still under way is stopped first; otherwise both tweens would write the same
    // alpha, one pulling it up and the other down.
    if (_showImageTween) _showImageTween.Kill(false);
    _showImageTween.Reset();
    engine::ui::CanvasGroup* group = _nailUI;
    _hideImageTween = engine::tween::Tweens(GetWorld())
                          .To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f, _fadeTime)
                          .SetTarget(*_nailUI)
                          .OnComplete([this] { _hideImageTween.Reset(); });
}

void PlayerHUD::UpdateCoins(int32_t amount) {
    // The amount replaces the whole text, so callers pass the new total and not the change.
    if (_coinsAmount) _coinsAmount->text = std::to_string(amount);
}

void PlayerHUD::Restart() {
    // Done before the state change, so the number is already updated when the level starts
    // loading.
    _levelDataService->UpdateLevelBattleNumber();
    _gameStateMachine->Enter<States::LoadLevelState>();
}

void PlayerHUD::Skip() {
    // With no tracker in the scene context the click does nothing.
    if (auto* tracker = _sceneContextService->WinLoseTracker()) tracker->GameWin();
}

// Unlike Restart, this leaves the battle number as it is.
void PlayerHUD::Exit() { _gameStateMachine->Enter<States::LoadMainMenuState>(); }

void PlayerHUD::OpenSettings() { _uiFactory->CreateWindow(Infrastructure::Data::WindowID::Settings); }

} // namespace Tamblor::Code::UI::Components
