/*
 * Shows the result of a won level and offers the way on. Initialize picks a joke and lights the
 * earned stars, while the time and reward texts are set from outside through their own setters.
 * The continue button joins the base's restart and exit buttons in SubscribeUpdates and leaves
 * them in Cleanup.
 */
#include "Code/UI/Windows/WinLose/WinWindow.h"

#include "Code/Windows/WindowInjection.h"

#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Runtime/Systems/GameProcess/CollectablesTracker.h"

#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Tamblor::Code::UI::Windows::WinLose {

void WinWindow::DescribeFields(engine::assets::ComponentType<WinWindow>& type) {
    LevelEndWindow::DescribeFields(type);
    type.Field("_continueButton", &WinWindow::_continueButton)
        .Field("_levelCompleteTime", &WinWindow::_levelCompleteTime)
        .Field("_rewardDisplay", &WinWindow::_rewardDisplay)
        .Field("_starsAnimators", &WinWindow::_starsAnimators);
}

void WinWindow::InjectFrom(engine::di::Container& container) {
    LevelEndWindow::InjectFrom(container);
    container.Invoke(*this, &WinWindow::Construct);
}

void WinWindow::SetLevelTime(const std::string& levelTime) {
    // A levelTime of "1:05" reads "Level time - 1:05!".
    if (_levelCompleteTime) _levelCompleteTime->text = "Level time - " + levelTime + "!";
}

void WinWindow::SetWinReward(int32_t amount) {
    if (_rewardDisplay) _rewardDisplay->text = "+ " + std::to_string(amount) + " coins";
}

void WinWindow::Initialize() {
    SetJoke();
    auto* tracker = _sceneContextService ? _sceneContextService->CollectablesTracker() : nullptr;
    const int32_t stars = tracker ? tracker->StarsCollected() : 0;
    // Negative counts are raised to 0 before the cast, since -1 as size_t would light every star.
    // The count is then capped by the slots: 5 stars with 3 slots light 3.
    const size_t filled = std::min(static_cast<size_t>(std::max(stars, 0)), _starsAnimators.size());
    for (size_t i = 0; i < filled; ++i)
        if (_starsAnimators[i]) _starsAnimators[i]->FillStar();
}

void WinWindow::SubscribeUpdates() {
    // The override replaces the base version, so without this call restart and exit would not
    // respond.
    LevelEndWindow::SubscribeUpdates();
    if (auto* b = _continueButton.Get())
        b->OnClick.Subscribe(static_cast<LevelEndWindow*>(this), &LevelEndWindow::Continue);
}

void WinWindow::Cleanup() {
    LevelEndWindow::Cleanup();
    // Uses the same base pointer and method as the Subscribe above, so that the two match.
    if (auto* b = _continueButton.Get())
        b->OnClick.Unsubscribe(static_cast<LevelEndWindow*>(this), &LevelEndWindow::Continue);
}

} // namespace Tamblor::Code::UI::Windows::WinLose
