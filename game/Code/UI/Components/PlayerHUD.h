/*
 * Declares the component behind the level's HUD, which joins widgets set by content to services
 * set by Construct. Construct also fills the texts and subscribes the buttons, and OnDestroyed
 * undoes the subscriptions and stops the fades. In between, other code drives it through
 * SetNailUI, UpdateCoins and StarsDisplay.
 */
#pragma once
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Injectable.h"
#include "engine/tween/TweenHandle.h"

#include <cstdint>

namespace engine::ui {
// Only pointers and handles to these types appear below, so their names are enough here; the
// source file includes the full headers.
class Button;
class CanvasGroup;
class Text;
} // namespace engine::ui

namespace Tamblor::Code::Infrastructure::StateMachine {
class IGameStateMachine;
}
namespace Tamblor::Code::Infrastructure::Services {
namespace UIFactory {
class IUIFactory;
}
namespace SaveLoadService {
class IPersistentProgressService;
}
namespace SceneContext {
class ISceneContextService;
}
namespace Analytics {
class ILevelDataService;
}
namespace ProjectData {
class IProjectDataService;
}
} // namespace Tamblor::Code::Infrastructure::Services

namespace Tamblor::Code::UI::Components {

class LevelStarsUI;

/// The level's heads-up display: level counter, coins, stars so far, the nail hint, and the restart,
/// home, settings and skip buttons. Its texts are set while the level is injected, before its first frame.
class PlayerHUD final : public engine::Component, public engine::di::Injectable<PlayerHUD> {
public:
    void Construct(Infrastructure::StateMachine::IGameStateMachine& gameStateMachine,
                   Infrastructure::Services::UIFactory::IUIFactory& uiFactory,
                   Infrastructure::Services::SaveLoadService::IPersistentProgressService& progressService,
                   Infrastructure::Services::SceneContext::ISceneContextService& sceneContextService,
                   Infrastructure::Services::Analytics::ILevelDataService& levelDataService,
                   Infrastructure::Services::ProjectData::IProjectDataService& projectDataService);

    static void DescribeFields(engine::assets::ComponentType<PlayerHUD>& type);

    // Null when content does not set the field, so callers have to check.
    LevelStarsUI* StarsDisplay() const { return _starsDisplay; }

    /// True while a nailable crate is in reach (the nailing component calls it every physics step).
    void SetNailUI(bool stateToSet);
    void UpdateCoins(int32_t amount);
    void Restart();
    void Skip();
    void Exit();
    void OpenSettings();

    void OnDestroyed() override;

private:
    // Runs at the end of Construct. Another call would subscribe every button again.
    void Init();
    void Subscribe();
    void Unsubscribe();
    void ShowUI();
    void HideUI();

    // The fades write through this pointer, so the group has to live as long as one may run.
    engine::ui::CanvasGroup* _nailUI = nullptr;
    engine::Handle<engine::ui::Button> _restartButton;
    engine::Handle<engine::ui::Button> _homeButton;
    engine::Handle<engine::ui::Button> _settingsButton;
    engine::Handle<engine::ui::Button> _skipLevelButton;
    // Length of a fade in either direction; a hide that starts from half alpha takes just as long.
    float _fadeTime = 0.25f;
    // The alpha at which a show fade ends; a hide fade ends at 0.
    float _maxIntencity = 1.0f;
    LevelStarsUI* _starsDisplay = nullptr;
    engine::ui::Text* _levelNumber = nullptr;
    engine::ui::Text* _coinsAmount = nullptr;
    // Cleared when the show fade completes, when HideUI interrupts it and on destruction.
    engine::tween::TweenHandle _showImageTween;
    engine::tween::TweenHandle _hideImageTween;

    // The six services are borrowed and set together in Construct, which must run before Restart,
    // Skip, Exit or OpenSettings is called.
    Infrastructure::StateMachine::IGameStateMachine* _gameStateMachine = nullptr;
    Infrastructure::Services::UIFactory::IUIFactory* _uiFactory = nullptr;
    Infrastructure::Services::SaveLoadService::IPersistentProgressService* _progressService = nullptr;
    Infrastructure::Services::SceneContext::ISceneContextService* _sceneContextService = nullptr;
    Infrastructure::Services::Analytics::ILevelDataService* _levelDataService = nullptr;
    Infrastructure::Services::ProjectData::IProjectDataService* _projectDataService = nullptr;
};

} // namespace Tamblor::Code::UI::Components
