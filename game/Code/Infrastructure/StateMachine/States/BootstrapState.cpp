/*
 * Runs the boot sequence in one call: progress record, services, session count, then the first
 * scene. Each step leans on the one before, as the session count needs the progress record and the
 * UI root needs the static data. The last step enters another state, which calls Exit here before
 * OnLoaded has returned.
 */
#include "Code/Infrastructure/StateMachine/States/BootstrapState.h"

#include "Code/Infrastructure/Data/LevelNumbering.h"
#include "Code/Infrastructure/Services/Analytics/IAnalyticsEventHandler.h"
#include "Code/Infrastructure/Services/Analytics/ILevelDataService.h"
#include "Code/Infrastructure/Services/ProjectData/IProjectDataService.h"
#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"
#include "Code/Infrastructure/Services/SaveLoadService/ISaveLoadService.h"
#include "Code/Infrastructure/Services/Sound/ISoundService.h"
#include "Code/Infrastructure/Services/StaticData/IStaticDataService.h"
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"
#include "Code/Infrastructure/StateMachine/IGameStateMachine.h"
#include "Code/Infrastructure/StateMachine/States/LoadLevelState.h"
#include "Code/Infrastructure/StateMachine/States/LoadMainMenuState.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceInfo.h"

namespace Tamblor::Code::Infrastructure::StateMachine::States {

using Services::SaveLoadService::PlayerProgress;

BootstrapState::BootstrapState(Services::SaveLoadService::IPersistentProgressService& progressService,
                               Services::SaveLoadService::ISaveLoadService& saveLoadService,
                               Services::UIFactory::IUIFactory& uiFactory,
                               Services::StaticData::IStaticDataService& staticDataService,
                               Services::Sound::ISoundService& soundService,
                               Services::Analytics::ILevelDataService& levelDataService,
                               Services::Analytics::IAnalyticsEventHandler& analyticsEventHandler,
                               Services::ProjectData::IProjectDataService& projectDataService,
                               engine::platform::DeviceInfo& deviceInfo)
    : _progressService(progressService), _saveLoadService(saveLoadService), _uiFactory(uiFactory),
      _staticDataService(staticDataService), _soundService(soundService), _levelDataService(levelDataService),
      _analyticsEventHandler(analyticsEventHandler), _projectDataService(projectDataService), _deviceInfo(deviceInfo) {}

void BootstrapState::Enter() {
    LoadProgressOrInitNew();
    LoadServiceData();
    SetSessionNumber();
    OnLoaded();
}

// Clears the windows only. The root stays for the states that follow.
void BootstrapState::Exit() { _uiFactory.ClearUIRoot(); }

void BootstrapState::LoadProgressOrInitNew() {
    // With no stored record a default one takes its place, and saving it right away means a first
    // launch also leaves a record in the store. Later steps read it through Progress().
    _progressService.SetProgress(_saveLoadService.LoadProgress().value_or(PlayerProgress{}));
    _saveLoadService.SaveProgress();
}

void BootstrapState::LoadServiceData() {
    // Must come before CreateUiRoot, which finds the root's template in the window table that Load
    // fills.
    _staticDataService.Load();
    _uiFactory.CreateUiRoot();
    _soundService.Init();
    _levelDataService.Init();
    _projectDataService.Init();
}

void BootstrapState::SetSessionNumber() {
    auto& level = _progressService.Progress()->LevelProgress;
    // Zero marks a record that has not counted a session yet, so this event goes out before the
    // update changes the number.
    if (level.SessionNumber() == 0) _analyticsEventHandler.Handle(Services::Analytics::SessionStartedEvent(1));
    level.UpdateSesstionNumber();
    // Saved after the update so that the new count reaches the store; the event below reports the
    // updated number as well.
    _saveLoadService.SaveProgress();
    _analyticsEventHandler.Handle(
        Services::Analytics::GameLoadedEvent(level.SessionNumber(), _deviceInfo.SystemMemoryMb()));
}

void BootstrapState::OnLoaded() {
    ENGINE_ASSERT(_gameStateMachine, "BootstrapState entered before the state machine was set up");
    // The return matters: Enter comes back once the menu state's own entry has run, and going on
    // from here would enter a state a second time.
    if (_startLevel == Data::ToText(Data::SceneID::MainMenuScene)) {
        _gameStateMachine->Enter<LoadMainMenuState>(); // the menu is no level: it has its own loading state
        return;
    }
    // A name that FromText recognises is entered as a SceneID, and any other as a plain string,
    // which lets a scene outside the enum be started. The explicit template arguments choose which
    // payload interface of LoadLevelState is called.
    if (!_startLevel.empty()) {
        if (_startLevel == Data::ToText(Data::SceneID::MainMenuScene))
            _gameStateMachine->Enter<LoadMainMenuState>();
        else if (auto id = Data::FromText<Data::SceneID>(_startLevel))
            _gameStateMachine->Enter<LoadLevelState, Data::SceneID>(*id);
        else
            _gameStateMachine->Enter<LoadLevelState, std::string>(_startLevel);
        return;
    }
    // The record just saved. If the store could not keep it, the record in memory says the same.
    const std::optional<PlayerProgress> stored = _saveLoadService.LoadProgress();
    // Falls back to the record in memory when nothing can be read back. The number is used
    // directly as the enum value: a LastSavedLevel of 3 enters the SceneID whose value is 3.
    const int32_t level = (stored ? *stored : *_progressService.Progress()).LevelProgress.LastSavedLevel();
    _gameStateMachine->Enter<LoadLevelState, Data::SceneID>(static_cast<Data::SceneID>(level));
}

} // namespace Tamblor::Code::Infrastructure::StateMachine::States
