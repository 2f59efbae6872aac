#pragma once
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Injectable.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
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
namespace SaveLoadService {
class ISaveLoadService;
}
namespace SceneContext {
class ISceneContextService;
}
} // namespace Tamblor::Code::Infrastructure::Services

namespace Tamblor::Code::UI::Windows::PauseMenu {

/// The level's pause controller. The pause key, the HUD's pause button and the pause window's resume
/// button toggle the pause window; while it is open the level is frozen (time scale 0, no movement
/// input, in-game sounds and the rotation sound stopped). When the app loses the focus or goes to the
/// background during play, the level pauses the same way and the progress record is written, so the
/// player comes back to the paused level. The level freezes at once; the window is made in the next
/// frame the app runs, so quitting (which pauses first) opens none. Nothing pauses once the level has ended.
class PauseMenuLoader final : public engine::Component, public engine::di::Injectable<PauseMenuLoader> {
public:
    void Construct(Tamblor::Input::PlayerInput& playerInput, Infrastructure::Services::UIFactory::IUIFactory& uIFactory,
                   Infrastructure::Services::Sound::ISoundService& soundService,
                   Infrastructure::Services::SaveLoadService::ISaveLoadService& saveLoadService,
                   Infrastructure::Services::SceneContext::ISceneContextService& sceneContextService);

    /// Content fields: "_pauseButton" (optional; a button that acts as the pause key).
    static void DescribeFields(engine::assets::ComponentType<PauseMenuLoader>& type) {
        type.Field("_pauseButton", &PauseMenuLoader::_pauseButton);
    }

    bool IsOpened() const;
    void PauseMenuAction();
    void OpenMenu();
    void CloseMenu();

    void OnCreated() override;
    void OnDestroyed() override;
    void OnApplicationPause(bool paused) override;
    void OnFrame() override;

private:
    void FreezeLevel();
    void CreatePauseWindow();
    /// A win or lose window is up: the level is over and only its buttons lead on.
    bool LevelEnded() const;

    Tamblor::Input::PlayerInput* _playerInput = nullptr;
    Infrastructure::Services::UIFactory::IUIFactory* _uIFactory = nullptr;
    Infrastructure::Services::Sound::ISoundService* _soundService = nullptr;
    Infrastructure::Services::SaveLoadService::ISaveLoadService* _saveLoadService = nullptr;
    Infrastructure::Services::SceneContext::ISceneContextService* _sceneContextService = nullptr;
    engine::Handle<engine::Node> _settingsWindow;
    engine::Handle<engine::ui::Button> _pauseButton;
    /// Frozen by an application pause; the window follows in the next frame the app runs (none on quit).
    bool _windowPending = false;
};

} // namespace Tamblor::Code::UI::Windows::PauseMenu
