/*
 * Tells the player why the level was lost and lets him skip it once he has tried often enough.
 * Init fills in the texts, decides whether the skip button can be pressed and subscribes it. A
 * press goes through SkipLevel, which reports the level to analytics as completed and then follows
 * the base's Continue. Injection has to come before Init, or the skip check finds no services and
 * leaves the button as it was.
 */
#include "Code/UI/Windows/WinLose/LoseWindow.h"

#include "Code/Windows/WindowInjection.h"

#include "Code/Infrastructure/Services/Analytics/IAnalyticsEventHandler.h"
#include "Code/Infrastructure/Services/Analytics/ILevelDataService.h"
#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Runtime/Systems/GameProcess/CollectablesTracker.h"
#include "Code/Runtime/Systems/GameProcess/LevelBalance.h"
#include "Code/Runtime/Systems/GameProcess/LevelCompletedEvent.h"
#include "Code/Runtime/Systems/GameProcess/WinLoseTracker.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tamblor::Code::UI::Windows::WinLose {

using Infrastructure::Data::DeathReason;

void LoseWindow::DescribeFields(engine::assets::ComponentType<LoseWindow>& type) {
    LevelEndWindow::DescribeFields(type);
    type.Field("_deathReasonText", &LoseWindow::_deathReasonText)
        .Field("_skipBtn", &LoseWindow::_skipBtn)
        .Field("_reasonText", &LoseWindow::_reasonText);
}

void LoseWindow::InjectFrom(engine::di::Container& container) {
    // The base goes first, as it supplies the state machine and save service that Continue needs.
    LevelEndWindow::InjectFrom(container);
    container.Invoke(*this, &LoseWindow::Construct);
}

void LoseWindow::Init(DeathReason reason) {
    if (_deathReasonText) _deathReasonText->text = GetReasonText(reason);
    SetJoke();
    CheckLevelBattleNumber();
    if (auto* skip = _skipBtn.Get()) skip->OnClick.Subscribe(this, &LoseWindow::SkipLevel);
}

std::string LoseWindow::GetReasonText(DeathReason reason) const {
    // The reason's numeric value is the index, so the lines in _reasonText must follow the order
    // of DeathReason. A negative value would turn into a huge size_t and fail the same bounds
    // check.
    const auto index = static_cast<size_t>(reason);
    if (index >= _reasonText.size()) {
        engine::Log::Warning("LoseWindow on '{}': _reasonText has no line for death reason {}", GetNode().Path(),
                             Infrastructure::Data::ToText(reason));
        return {};
    }
    return _reasonText[index];
}

void LoseWindow::CheckLevelBattleNumber() {
    auto* balance = _sceneContextService ? _sceneContextService->LevelBalance() : nullptr;
    auto* skip = _skipBtn.Get();
    if (!balance || !skip || !_levelDataService) return;
    // Strictly greater: with a limit of 3, the third battle changes nothing and the fourth enables
    // the button. The flag is only ever switched on here, so the button has to start out not
    // interactable for the limit to matter.
    if (_levelDataService->GetLevelBattleNumber() > balance->ButtleNumberToSkip()) skip->interactable = true;
}

void LoseWindow::SkipLevel() {
    auto* winLose = _sceneContextService ? _sceneContextService->WinLoseTracker() : nullptr;
    auto* stars = _sceneContextService ? _sceneContextService->CollectablesTracker() : nullptr;
    const auto* progress = _progressService ? _progressService->Progress() : nullptr;
    // Must come before Continue, which calls AddLevel on the same progress: the event should carry
    // the numbers of the level being skipped. A missing tracker or missing progress falls back to
    // "0:00" or 0, so the event is still sent.
    _analyticsEventHandler->Handle(
        Runtime::Systems::GameProcess::LevelCompletedEvent(
            winLose ? winLose->SetupLevelTime() : "0:00", stars ? stars->StarsCollected() : 0,
            progress ? progress->LevelProgress.BattleNumber() : 0, progress ? progress->LevelProgress.LevelNumber() : 0,
            progress ? progress->LevelProgress.SessionNumber() : 0),
        true);
    // Shares the base's guard against a second call, but that guard does not cover the analytics
    // event above.
    Continue();
}

void LoseWindow::OnDestroyed() {
    if (auto* close = CloseButton()) close->OnClick.Unsubscribe(this);
    if (auto* skip = _skipBtn.Get()) skip->OnClick.Unsubscribe(this, &LoseWindow::SkipLevel);
}

} // namespace Tamblor::Code::UI::Windows::WinLose
