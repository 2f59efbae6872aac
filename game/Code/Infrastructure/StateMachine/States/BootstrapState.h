#pragma once
#include "Code/Infrastructure/StateMachine/IInitializableState.h"

#include "engine/di/Inject.h"

#include <string>
#include <utility>

namespace engine::platform {
class DeviceInfo;
}

namespace Tamblor::Code::Infrastructure::Services {
namespace SaveLoadService {
class IPersistentProgressService;
class ISaveLoadService;
} // namespace SaveLoadService
namespace UIFactory {
class IUIFactory;
}
namespace StaticData {
class IStaticDataService;
}
namespace Sound {
class ISoundService;
}
namespace Analytics {
class ILevelDataService;
class IAnalyticsEventHandler;
} // namespace Analytics
namespace ProjectData {
class IProjectDataService;
}
} // namespace Tamblor::Code::Infrastructure::Services

namespace Tamblor::Code::Infrastructure::StateMachine::States {

/// The first state: loads or creates the progress record, prepares the project services, counts the
/// session and goes on to the saved level. Its whole entry runs at once, including the entry of the
/// level-loading state.
class BootstrapState final : public IInitializableState {
public:
    using Inject =
        engine::di::Inject<Services::SaveLoadService::IPersistentProgressService&,
                           Services::SaveLoadService::ISaveLoadService&, Services::UIFactory::IUIFactory&,
                           Services::StaticData::IStaticDataService&, Services::Sound::ISoundService&,
                           Services::Analytics::ILevelDataService&, Services::Analytics::IAnalyticsEventHandler&,
                           Services::ProjectData::IProjectDataService&, engine::platform::DeviceInfo&>;

    BootstrapState(Services::SaveLoadService::IPersistentProgressService& progressService,
                   Services::SaveLoadService::ISaveLoadService& saveLoadService,
                   Services::UIFactory::IUIFactory& uiFactory,
                   Services::StaticData::IStaticDataService& staticDataService,
                   Services::Sound::ISoundService& soundService,
                   Services::Analytics::ILevelDataService& levelDataService,
                   Services::Analytics::IAnalyticsEventHandler& analyticsEventHandler,
                   Services::ProjectData::IProjectDataService& projectDataService,
                   engine::platform::DeviceInfo& deviceInfo);

    void Enter() override;
    void Exit() override;
    void SetupStateMachine(IGameStateMachine& gameStateMachine) override { _gameStateMachine = &gameStateMachine; }
    /// A level asked for at launch (a SceneID name or any scene): the boot goes there instead of the saved
    /// level, which stays saved. Empty: the saved level.
    void SetStartLevel(std::string sceneName) { _startLevel = std::move(sceneName); }

private:
    void LoadProgressOrInitNew();
    void LoadServiceData();
    void SetSessionNumber();
    void OnLoaded();

    Services::SaveLoadService::IPersistentProgressService& _progressService;
    Services::SaveLoadService::ISaveLoadService& _saveLoadService;
    Services::UIFactory::IUIFactory& _uiFactory;
    Services::StaticData::IStaticDataService& _staticDataService;
    Services::Sound::ISoundService& _soundService;
    Services::Analytics::ILevelDataService& _levelDataService;
    Services::Analytics::IAnalyticsEventHandler& _analyticsEventHandler;
    Services::ProjectData::IProjectDataService& _projectDataService;
    engine::platform::DeviceInfo& _deviceInfo;
    IGameStateMachine* _gameStateMachine = nullptr;
    std::string _startLevel;
};

} // namespace Tamblor::Code::Infrastructure::StateMachine::States
