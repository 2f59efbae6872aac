/*
 * Turns reports from the player, its killable component and the placement tracker into a win or a
 * defeat and carries the outcome out. Init subscribes to three events: two set flags that together
 * lead to GameWin, the third leads straight to GameOver. A win is reported, shown, paid, saved and
 * frozen within one call, while a defeat is reported at once and shown by a routine after a delay.
 * Construct has to come before an outcome, because the outcome methods use services such as
 * _uiFactory directly.
 */
#include "Code/Runtime/Systems/GameProcess/WinLoseTracker.h"
#include "Code/UI/Windows/WinLose/LoseWindow.h"
#include "Code/UI/Windows/WinLose/WinWindow.h"

#include "Code/Infrastructure/Data/SceneID.h"
#include "Code/Infrastructure/Data/WindowID.h"
#include "Code/Infrastructure/Services/SaveLoadService/PlayerProgress.h"
#include "Code/Infrastructure/StaticData/GameStaticData.h"
#include "Code/Runtime/Components/KillableObjectComponent.h"
#include "Code/Runtime/Player/PlayerCharacter.h"
#include "Code/Runtime/Systems/GameProcess/CollectablesTracker.h"
#include "Code/Runtime/Systems/GameProcess/LevelBalance.h"
#include "Code/Runtime/Systems/GameProcess/LevelCompletedEvent.h"
#include "Code/Runtime/Systems/GameProcess/LevelFailedEvent.h"
#include "Code/Runtime/Systems/GameProcess/PlacementTracker.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/routine/RoutineSystem.h"
#include "engine/routine/Wait.h"

#include <cmath>

namespace Tamblor::Code::Runtime::Systems::GameProcess {

using Infrastructure::Data::DeathReason;
using Infrastructure::Data::SceneID;

// Only addresses are kept, so the services must outlive this component. No event is subscribed
// here; that waits for Init, when the player exists.
void WinLoseTracker::Construct(Infrastructure::Services::Sound::ISoundService& soundService,
                               Infrastructure::Services::UIFactory::IUIFactory& uiFactory,
                               Infrastructure::Services::SceneContext::ISceneContextService& sceneContextService,
                               PlacementTracker& placementTrackerBp,
                               Infrastructure::Services::SaveLoadService::ISaveLoadService& saveLoadService,
                               Infrastructure::Services::SaveLoadService::IPersistentProgressService& progressService,
                               Infrastructure::Services::StaticData::IStaticDataService& staticDataService,
                               Infrastructure::Services::Analytics::IAnalyticsEventHandler& analyticsEventHandler,
                               Infrastructure::Services::Analytics::ILevelDataService& levelDataService,
                               Infrastructure::Services::ProjectData::IProjectDataService& projectData,
                               Infrastructure::Services::LevelResults::ILevelResultsService& levelResults) {
    _soundService = &soundService;
    _uiFactory = &uiFactory;
    _sceneContextService = &sceneContextService;
    _placementTrackerBp = &placementTrackerBp;
    _saveLoadService = &saveLoadService;
    _progressService = &progressService;
    _staticDataService = &staticDataService;
    _analyticsEventHandler = &analyticsEventHandler;
    _levelDataService = &levelDataService;
    _projectData = &projectData;
    _levelResults = &levelResults;
}

// The clock starts at creation and not at Init, so time spent between the two counts towards the
// level time.
void WinLoseTracker::OnCreated() { _levelTime = GetWorld().GetTime().TimeSinceStart(); }

void WinLoseTracker::OnDestroyed() { Unsubscribe(); }

void WinLoseTracker::Init() {
    Player::PlayerCharacter* player = _sceneContextService ? _sceneContextService->PlayerCharacter() : nullptr;
    if (!player) return;
    Unsubscribe(); // a second Init must not double every report
    // The handles are replaced only after Unsubscribe, which needs the old ones to reach the
    // objects it had subscribed to.
    _playerCharacter = player;
    _collectablesTracker = _sceneContextService->CollectablesTracker();
    _playerKillable = player->GetNode().GetComponent<Components::KillableObjectComponent>();
    Subscribe();
}

void WinLoseTracker::Subscribe() {
    if (auto* killable = _playerKillable.Get()) killable->OnObjectKilled.Subscribe(this, &WinLoseTracker::GameOver);
    if (auto* player = _playerCharacter.Get())
        player->OnExitStatusChanged.Subscribe(this, &WinLoseTracker::PlayerOnExitStatus);
    if (auto* tracker = _placementTrackerBp.Get())
        tracker->OnPlacementStatusChanged.Subscribe(this, &WinLoseTracker::PlacementTrackerStatus);
    // Set even when a handle was empty and its event was skipped; Unsubscribe tests each handle
    // again.
    _subscribed = true;
}

void WinLoseTracker::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    // Any of them may have gone first while the scene is torn down.
    if (auto* killable = _playerKillable.Get()) killable->OnObjectKilled.Unsubscribe(this, &WinLoseTracker::GameOver);
    if (auto* player = _playerCharacter.Get())
        player->OnExitStatusChanged.Unsubscribe(this, &WinLoseTracker::PlayerOnExitStatus);
    if (auto* tracker = _placementTrackerBp.Get())
        tracker->OnPlacementStatusChanged.Unsubscribe(this, &WinLoseTracker::PlacementTrackerStatus);
}

// The two conditions may come true in either order. Crates first and door second wins here; if the
// builder already waits in the door when the last crate lands, PlacementTrackerStatus wins
// instead.
void WinLoseTracker::PlayerOnExitStatus(bool status) {
    _playerOnExit = status;
    if (status && _positionsInPlace) GameWin();
}

void WinLoseTracker::PlacementTrackerStatus(bool status) {
    _positionsInPlace = status;
    if (_playerOnExit && status) GameWin();
}

void WinLoseTracker::ValidateWinConditions() {
    if (_playerOnExit && _positionsInPlace) GameWin();
}

void WinLoseTracker::GameWin() {
    // Two reports in one physics step (a crate carried over between positions) must not pay twice.
    if (_winCount > 0) return;
    // Counted before the work below, so a report that arrives during it is turned away by the
    // check above.
    ++_winCount;
    const std::string time = SetupLevelTime();
    const auto* progress = _progressService->Progress();
    const int32_t stars = _collectablesTracker ? _collectablesTracker->StarsCollected() : 0;
    const int32_t battle = progress ? progress->LevelProgress.BattleNumber() : 0;
    const int32_t session = progress ? progress->LevelProgress.SessionNumber() : 0;
    // Read before SaveProgress, which may set a new level number. Without a progress record the
    // event carries zeros.
    const int32_t level = progress ? progress->LevelProgress.LevelNumber() : 0;
    _analyticsEventHandler->Handle(LevelCompletedEvent(time, stars, battle, level, session), false);

    LevelBalance* balance = _sceneContextService->LevelBalance();
    if (auto* window = _uiFactory->CreateWindow<UI::Windows::WinLose::WinWindow>(Infrastructure::Data::WindowID::Win)) {
        window->SetLevelTime(time);
        window->SetWinReward(balance ? balance->LevelReward() : 0);
    }
    // Coins are added before SaveProgress runs, so the save request follows the payment. A missing
    // balance pays 0, the same amount the window shows.
    _projectData->AddCoins(balance ? balance->LevelReward() : 0);
    if (auto* player = _playerCharacter.Get()) player->LevelComplete();
    SaveProgress();
    FreezeTime();
    PlayOutcomeSound(true);
    // Comes after the event above has taken the battle number.
    _levelDataService->ClearLevelBattleNumber();
}

void WinLoseTracker::SaveProgress() {
    auto* progress = _progressService->Progress();
    const std::string& scene = GetWorld().ActiveScene().Name();
    if (progress) {
        // The comparison is with the scene's index in NAMES, one past the level total: with a
        // total of 30, winning the scene at index 31 turns random mode on.
        const int32_t last = _staticDataService->GetBalanceStaticData().TotalLevelsNumber() + 1;
        const auto& names = Infrastructure::Data::EnumText<SceneID>::NAMES;
        for (size_t i = 0; i < names.size(); ++i) {
            // A scene whose name is not in the list leaves the level number as it was, and the
            // save below still runs.
            if (names[i] != scene) continue;
            progress->LevelProgress.SetLevel(static_cast<int32_t>(i));
            if (static_cast<int32_t>(i) == last) progress->LevelProgress.SetRandomMode(true);
        }
    }
    _saveLoadService->SaveProgress();
    SetupCompleteLevelID();
}

void WinLoseTracker::SetupCompleteLevelID() {
    auto id = Infrastructure::Data::FromText<SceneID>(GetWorld().ActiveScene().Name());
    // An unknown scene name records neither the last complete level nor the stars.
    if (!id) {
        engine::Log::Error("Error parsing scene name");
        return;
    }
    _staticDataService->SetLastCompleteLevel(*id);
    if (_levelResults)
        _levelResults->RecordLevelResult(*id, _collectablesTracker ? _collectablesTracker->StarsCollected() : 0);
}

void WinLoseTracker::FreezeTime() {
    GetWorld().GetTime().SetTimeScale(0);
    _soundService->StopInGameSounds();
}

void WinLoseTracker::PlayOutcomeSound(bool won) {
    // Cleaned up before the one-shot starts, so the clean-up cannot reach the outcome sound.
    _soundService->CleanUp();
    engine::Vec2 at{};
    if (auto* render = GetWorld().GetSystem<engine::render::RenderSystem>()) at = render->GetCamera().Center();
    const auto& events = _soundService->SoundEvents();
    _soundService->PlayOneShot(won ? events.WinSound() : events.LoseSound(), at);
}

// The elapsed time is taken here, before the routine waits, so the delay is not part of the
// reported attempt.
void WinLoseTracker::GameOver(DeathReason reason) {
    _levelDataService->UpdateLevelBattleNumber();
    const auto* progress = _progressService->Progress();
    const int32_t session = progress ? progress->LevelProgress.SessionNumber() : 0;
    const int32_t level = progress ? progress->LevelProgress.LevelNumber() : 0;
    _analyticsEventHandler->Handle(LevelFailedEvent(SetupLevelTime(), reason, session, level));
    _gameOverRoutine = engine::routine::StartRoutine(*this, GameOverRoutine(reason));
}

engine::routine::Routine WinLoseTracker::GameOverRoutine(DeathReason reason) {
    co_await engine::routine::WaitSeconds(GAME_OVER_DELAY);
    if (auto* window = _uiFactory->CreateWindow<UI::Windows::WinLose::LoseWindow>(Infrastructure::Data::WindowID::Lose))
        window->Init(reason);
    // Must follow the wait: the delay runs on game time, which a time scale of 0 would hold still.
    FreezeTime();
    PlayOutcomeSound(false);
}

std::string WinLoseTracker::SetupLevelTime() const {
    return FormatLevelTime(GetWorld().GetTime().TimeSinceStart() - _levelTime);
}

std::string WinLoseTracker::FormatLevelTime(double elapsedSeconds) {
    // Rounding comes before the split, so the seconds never read 60: 59.5 becomes 60 and gives
    // 1:00, while 64.5 goes to the even 64 and gives 1:04. A negative time counts as 0:00. Minutes
    // are not carried into hours, so 3600 gives 60:00.
    const auto total = static_cast<int64_t>(std::nearbyint(elapsedSeconds < 0 ? 0 : elapsedSeconds));
    const int64_t minutes = total / 60;
    std::string seconds = std::to_string(total % 60);
    if (seconds.size() == 1) seconds = "0" + seconds;
    return std::to_string(minutes) + ":" + seconds;
}

} // namespace Tamblor::Code::Runtime::Systems::GameProcess
