/*
 * Declares the component that ends a level, along with the state its outcomes depend on: two win
 * flags, a win counter, the start time and links to what it listens to. Services arrive through
 * Construct as plain pointers, while scene components are held as handles, because they may be
 * destroyed before this one. The working order is Construct, then Init, then reports from the
 * subscribed events. GameWin can also be reached without a new report, through SkipLevel or
 * ValidateWinConditions.
 */
#pragma once
#include "Code/Infrastructure/Services/Analytics/IAnalyticsEventHandler.h"
#include "Code/Infrastructure/Services/Analytics/ILevelDataService.h"
#include "Code/Infrastructure/Services/LevelResults/ILevelResultsService.h"
#include "Code/Infrastructure/Services/ProjectData/IProjectDataService.h"
#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"
#include "Code/Infrastructure/Services/SaveLoadService/ISaveLoadService.h"
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Infrastructure/Services/Sound/ISoundService.h"
#include "Code/Infrastructure/Services/StaticData/IStaticDataService.h"
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"
#include "Code/Runtime/Systems/GameProcess/PlacementTracker.h"
#include "Code/Infrastructure/Data/DeathReason.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Injectable.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

#include <string>

namespace Tamblor::Code::Infrastructure::Services {
namespace Sound {
class ISoundService;
}
namespace UIFactory {
class IUIFactory;
}
namespace SceneContext {
class ISceneContextService;
}
namespace SaveLoadService {
class ISaveLoadService;
class IPersistentProgressService;
} // namespace SaveLoadService
namespace StaticData {
class IStaticDataService;
}
namespace Analytics {
class IAnalyticsEventHandler;
class ILevelDataService;
} // namespace Analytics
namespace ProjectData {
class IProjectDataService;
}
} // namespace Tamblor::Code::Infrastructure::Services
namespace Tamblor::Code::Runtime::Player {
class PlayerCharacter;
}
namespace Tamblor::Code::Runtime::Components {
class KillableObjectComponent;
}

namespace Tamblor::Code::Runtime::Systems::GameProcess {

class PlacementTracker;
class CollectablesTracker;

/// Decides how the level ends. Won when every position holds its crate while the builder stands in the
/// exit door; lost when the builder is killed (the lose window follows GAME_OVER_DELAY of game time).
class WinLoseTracker final : public engine::Component, public engine::di::Injectable<WinLoseTracker> {
public:
    // In seconds. It delays the lose window, the freeze and the lose sound together, but not the
    // analytics event.
    static constexpr float GAME_OVER_DELAY = 1.2f;

    void Construct(Infrastructure::Services::Sound::ISoundService& soundService,
                   Infrastructure::Services::UIFactory::IUIFactory& uiFactory,
                   Infrastructure::Services::SceneContext::ISceneContextService& sceneContextService,
                   PlacementTracker& placementTrackerBp,
                   Infrastructure::Services::SaveLoadService::ISaveLoadService& saveLoadService,
                   Infrastructure::Services::SaveLoadService::IPersistentProgressService& progressService,
                   Infrastructure::Services::StaticData::IStaticDataService& staticDataService,
                   Infrastructure::Services::Analytics::IAnalyticsEventHandler& analyticsEventHandler,
                   Infrastructure::Services::Analytics::ILevelDataService& levelDataService,
                   Infrastructure::Services::ProjectData::IProjectDataService& projectData,
                   Infrastructure::Services::LevelResults::ILevelResultsService& levelResults);

    /// By the level-loading state, after the builder is spawned; inert when there is none.
    void Init();
    // Stores the door status and wins at once if the crates are already in place. Leaving the door
    // clears the flag, so both conditions must hold at the same moment.
    void PlayerOnExitStatus(bool status);
    void PlacementTrackerStatus(bool status);
    // Repeats the win check on the stored flags, without waiting for another report.
    void ValidateWinConditions();
    // Ignores both conditions but is otherwise a full win, with event, reward, save and window.
    // The limit of one win applies here too.
    void SkipLevel() { GameWin(); }
    void GameWin();
    // Reports the defeat immediately and leaves the window to GameOverRoutine.
    void GameOver(Infrastructure::Data::DeathReason reason);
    /// Game time since the level began, as m:ss.
    std::string SetupLevelTime() const;
    /// m:ss of a number of seconds (rounded to the nearest second, halves to even).
    static std::string FormatLevelTime(double elapsedSeconds);

    bool PositionsInPlace() const { return _positionsInPlace; }
    bool PlayerOnExit() const { return _playerOnExit; }
    /// 1 once the level is won; a level is won at most once.
    int WinCount() const { return _winCount; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    // Works on the handles that Init has just set. Unsubscribe does nothing unless this has run,
    // so it can be called at any time, as Init and OnDestroyed do.
    void Subscribe();
    void Unsubscribe();
    // Stores the level number, requests the save, then calls SetupCompleteLevelID.
    void SaveProgress();
    void SetupCompleteLevelID();
    void FreezeTime();
    void PlayOutcomeSound(bool won);
    // Takes the reason by value, so the coroutine keeps its own copy across the wait.
    engine::routine::Routine GameOverRoutine(Infrastructure::Data::DeathReason reason);

    Infrastructure::Services::Sound::ISoundService* _soundService = nullptr;
    Infrastructure::Services::UIFactory::IUIFactory* _uiFactory = nullptr;
    Infrastructure::Services::SceneContext::ISceneContextService* _sceneContextService = nullptr;
    // A handle and not a pointer like its neighbours: the tracker is a scene component and may go
    // first during teardown.
    engine::Handle<PlacementTracker> _placementTrackerBp;
    Infrastructure::Services::SaveLoadService::ISaveLoadService* _saveLoadService = nullptr;
    Infrastructure::Services::SaveLoadService::IPersistentProgressService* _progressService = nullptr;
    Infrastructure::Services::StaticData::IStaticDataService* _staticDataService = nullptr;
    Infrastructure::Services::Analytics::IAnalyticsEventHandler* _analyticsEventHandler = nullptr;
    Infrastructure::Services::Analytics::ILevelDataService* _levelDataService = nullptr;
    Infrastructure::Services::ProjectData::IProjectDataService* _projectData = nullptr;
    // The level selection's record of won levels and their stars.
    Infrastructure::Services::LevelResults::ILevelResultsService* _levelResults = nullptr;
    engine::Handle<Player::PlayerCharacter> _playerCharacter;
    engine::Handle<Components::KillableObjectComponent> _playerKillable;
    // Optional: when it is empty, the win is reported and recorded with 0 stars.
    engine::Handle<CollectablesTracker> _collectablesTracker;
    // The last status each source reported. Both start false, so a win through the events needs a
    // true report from both.
    bool _positionsInPlace = false;
    bool _playerOnExit = false;
    bool _subscribed = false;
    // Value of the world clock when this component was created; level times are measured from it.
    double _levelTime = 0;
    int _winCount = 0;
    engine::routine::RoutineHandle _gameOverRoutine;
};

} // namespace Tamblor::Code::Runtime::Systems::GameProcess
