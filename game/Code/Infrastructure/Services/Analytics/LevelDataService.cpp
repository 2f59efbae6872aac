/*
 * Counts attempts and minutes in memory and copies them into the progress record: attempts at each
 * change, minutes when the application is paused. Construct supplies the services, and Init then
 * loads the stored values before counting matters. OnFrame turns real time into minutes and
 * reports each one, while OnApplicationPause saves before it reports. Session and level numbers
 * are read from the record when needed, not kept here.
 */
#include "Code/Infrastructure/Services/Analytics/LevelDataService.h"

#include "Code/Infrastructure/Services/Analytics/IAnalyticsEventHandler.h"
#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"
#include "Code/Infrastructure/Services/SaveLoadService/ISaveLoadService.h"
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Tamblor::Code::Infrastructure::Services::Analytics {

void LevelDataService::Construct(SaveLoadService::IPersistentProgressService& progressService,
                                 SaveLoadService::ISaveLoadService& saveLoadService,
                                 IAnalyticsEventHandler& analyticsEventHandler, UIFactory::IUIFactory& UIFactory) {
    _progressService = &progressService;
    _saveLoadService = &saveLoadService;
    _analyticsEventHandler = &analyticsEventHandler;
    _uiFactory = &UIFactory;
}

void LevelDataService::Init() {
    const SaveLoadService::PlayerProgress* progress = _progressService ? _progressService->Progress() : nullptr;
    if (!progress) {
        engine::Log::Error("LevelDataService: Init before the progress record exists; counting starts from nothing");
        return;
    }
    // The stored minutes stay a fixed base for the whole run; _minuteInGame is added to it and
    // starts at 0.
    _lastCumulativeMinute = progress->LevelProgress.CumulativeMinute();
    _levelBattleNumber = progress->LevelProgress.BattleNumber();
}

// The second attempt makes the number 2. Call this before handling a LevelFailedEvent, which reads
// the new number.
void LevelDataService::UpdateLevelBattleNumber() {
    ++_levelBattleNumber;
    SaveBattleNumber();
}

void LevelDataService::ClearLevelBattleNumber() {
    _levelBattleNumber = 1;
    SaveBattleNumber();
}

void LevelDataService::SaveBattleNumber() {
    SaveLoadService::PlayerProgress* progress = _progressService ? _progressService->Progress() : nullptr;
    // The new number still holds in memory, but a later Init replaces it with the stored one.
    if (!progress) {
        engine::Log::Error("LevelDataService: no progress record to keep the attempt number {} in", _levelBattleNumber);
        return;
    }
    progress->LevelProgress.SetBattleNumber(_levelBattleNumber);
    _saveLoadService->SaveProgress();
}

void LevelDataService::OnFrame() {
    const engine::Time& time = GetWorld().GetTime();
    // Unscaled time keeps minutes running while the level is frozen.
    _timer += time.UnscaledDeltaTime();
    // Over real time: a frozen level (time scale 0) must not make the rate look endless.
    const double seconds = time.UnscaledTimeSinceStart();
    // An average over the whole run, not the current rate: 5400 frames in 100 seconds give 54. The
    // fraction is cut off, and the check avoids dividing by zero at the start.
    _FPS = seconds > 0 ? static_cast<int32_t>(static_cast<double>(time.FrameCount()) / seconds) : 0;
    if (_timer < MINUTE_SECONDS) return;
    _timer = 0;
    ++_minuteInGame;
    const SaveLoadService::PlayerProgress* progress = _progressService->Progress();
    const int32_t session = progress ? progress->LevelProgress.SessionNumber() : 0;
    _analyticsEventHandler->Handle(
        PlaytimeMinutesEvent(session, _minuteInGame, _minuteInGame + _lastCumulativeMinute, _FPS));
}

void LevelDataService::OnApplicationPause(bool paused) {
    if (!paused) return;
    SaveLoadService::PlayerProgress* progress = _progressService ? _progressService->Progress() : nullptr;
    if (!progress) return; // paused before the boot loaded the record: nothing to keep or report yet
    // The full total is passed, not an increase, so repeated pauses count nothing twice: with a
    // base of 12, pauses at minutes 3 and 5 pass 15 and 17.
    progress->LevelProgress.UpdateCumulativeMinute(_minuteInGame + _lastCumulativeMinute);
    // Saved before the event is handled, as the application may not come back from a pause.
    _saveLoadService->SaveProgress();
    _analyticsEventHandler->Handle(AppClosedEvent(progress->LevelProgress.SessionNumber(),
                                                  progress->LevelProgress.LevelNumber(), OpenWindowName()));
}

std::string LevelDataService::OpenWindowName() const {
    if (engine::Node* root = _uiFactory->GetUIRoot())
        for (const auto& child : root->Children())
            if (!child->IsDestroying()) return child->Name();
    return GetWorld().ActiveScene().Name();
}

} // namespace Tamblor::Code::Infrastructure::Services::Analytics
