/*
 * Keeps the puller button and its badges in step with the level's balance and the player's project
 * data. Construct stores the services and subscribes to the button and the balance, so clicks
 * reach the HUD only after it has run. Each frame then compares the current counts with those last
 * shown. A click either takes the nail out of the last nailed object or, with no pullers left,
 * opens the purchase window and hands it that object.
 */
#include "Code/UI/Components/BoostersHUD.h"

#include "Code/Infrastructure/Data/WindowID.h"
#include "Code/Infrastructure/Services/ProjectData/IProjectDataService.h"
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"
#include "Code/Runtime/Components/ObjectNailComponent.h"
#include "Code/Runtime/Systems/GameProcess/LevelBalance.h"
#include "Code/UI/Windows/Purchase/PurchaseWindow.h"

#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace Tamblor::Code::UI::Components {

using Runtime::Systems::GameProcess::LevelBalance;

void BoostersHUD::Construct(Infrastructure::Services::SceneContext::ISceneContextService& sceneContextService,
                            Infrastructure::Services::ProjectData::IProjectDataService& projectDataService,
                            Infrastructure::Services::UIFactory::IUIFactory& uiFactory) {
    _sceneContextService = &sceneContextService;
    _projectDataService = &projectDataService;
    _uiFactory = &uiFactory;
    // The scene context component comes first in the level, so the balance is registered by now.
    Subscribe();
}

void BoostersHUD::Subscribe() {
    if (auto* button = _pullingModeBtn.Get()) button->OnClick.Subscribe(this, &BoostersHUD::TryPulling);
    // With no balance only the click is wired; _balance stays empty, and Unsubscribe then skips
    // that half.
    if (LevelBalance* balance = _sceneContextService->LevelBalance()) {
        balance->OnObjectNailed.Subscribe(this, &BoostersHUD::SetUIActiveState);
        _balance = balance;
    }
}

void BoostersHUD::Unsubscribe() {
    if (auto* button = _pullingModeBtn.Get()) button->OnClick.Unsubscribe(this, &BoostersHUD::TryPulling);
    // The handle is typed to the base component, so the event needs a cast back. The static cast
    // holds because Subscribe stores nothing but a LevelBalance here.
    if (auto* balance = static_cast<LevelBalance*>(_balance.Get()))
        balance->OnObjectNailed.Unsubscribe(this, &BoostersHUD::SetUIActiveState);
    _balance.Reset();
}

void BoostersHUD::OnFirstFrame() {
    ShowPullersAmount();
    ShowNailsLeft();
}

// Nails and pullers change by nailing, pulling, purchases and the level's own rules, which the level
// applies after the HUD's first frame; the badges just follow the counts.
void BoostersHUD::OnFrame() {
    if (AvailablePullers() != _shownPullers) ShowPullersAmount();
    ShowNailsLeft();
}

// A source that is absent counts as 0: two level pullers and three in the wallet give 5, and
// without a balance the result is 3.
int32_t BoostersHUD::AvailablePullers() const {
    const LevelBalance* balance = _sceneContextService ? _sceneContextService->LevelBalance() : nullptr;
    const int32_t wallet = _projectDataService ? _projectDataService->GetNailPullers() : 0;
    return (balance ? balance->LevelPullers() : 0) + wallet;
}

void BoostersHUD::ShowPullersAmount() { UpdatePullersAmount(AvailablePullers()); }

void BoostersHUD::ShowNailsLeft() {
    engine::ui::Text* label = _nailsLeftUI.Get();
    const LevelBalance* balance = _sceneContextService ? _sceneContextService->LevelBalance() : nullptr;
    if (!label || !balance || !_projectDataService) return;
    const int32_t left = std::max(0, balance->NailsCount());
    const int32_t budget = balance->MaxNailsPerLevel();
    const int32_t extra = _projectDataService->ExtraNails();
    // The remembered values start at -1 while left is at least 0, so the first call to get this
    // far always writes the label.
    if (left == _shownNails && budget == _shownBudget && extra == _shownExtraNails) return;
    _shownNails = left;
    _shownBudget = budget;
    _shownExtraNails = extra;
    // "left/budget", and the bought nails that follow once the budget is spent.
    label->text = std::to_string(left) + "/" + std::to_string(budget) + (extra > 0 ? " +" + std::to_string(extra) : "");
}

void BoostersHUD::OnDestroyed() { Unsubscribe(); }

// Only the reported count decides whether the button reacts, not the number of pullers, so running
// out of pullers does not disable it here and a click can still lead to the purchase window.
void BoostersHUD::SetUIActiveState(int32_t ammount) {
    if (auto* button = _pullingModeBtn.Get()) button->interactable = ammount > 0;
}

void BoostersHUD::UpdatePullersAmount(int32_t amount) {
    // Stored before any node is touched, so OnFrame stays quiet until the count differs again,
    // even when a badge node is absent.
    _shownPullers = amount;
    engine::Node* amountUI = _pullersAmountUI.Get();
    engine::Node* priceUI = _pullersPriceUI.Get();
    if (amount > 0) {
        if (amountUI) {
            amountUI->SetActive(true);
            if (auto* label = amountUI->GetComponentInChildren<engine::ui::Text>(true))
                label->text = std::to_string(amount);
        }
        if (priceUI) priceUI->SetActive(false);
    } else {
        if (amountUI) amountUI->SetActive(false);
        if (priceUI) priceUI->SetActive(true);
    }
}

void BoostersHUD::TryPulling() {
    LevelBalance* balance = _sceneContextService->LevelBalance();
    if (!balance) return;
    // Checked before looking for a nailed object, so with no pullers a click opens the window even
    // when nothing is nailed.
    if (AvailablePullers() <= 0) {
        OpenPurchaseBunner();
        return;
    }
    const auto nailed = balance->LastNailedObject();
    // The latest nailing is at the back; calling back() on an empty vector is undefined, so with
    // nothing nailed the click does nothing.
    if (!nailed.empty()) nailed.back()->RemoveNail();
}

void BoostersHUD::OpenPurchaseBunner() {
    engine::Node* window = _uiFactory->CreateWindow(Infrastructure::Data::WindowID::PurchasePullers);
    auto* purchase = window ? window->GetComponent<Windows::Purchase::PurchaseWindow>() : nullptr;
    if (!purchase) return;
    LevelBalance* balance = _sceneContextService->LevelBalance();
    const auto nailed = balance ? balance->LastNailedObject() : std::vector<LevelBalance::ObjectNailComponent*>{};
    // The window gets the same object a pull would have freed, or null when nothing is nailed or
    // there is no balance.
    purchase->SetObjectHandling(nailed.empty() ? nullptr : nailed.back());
}

} // namespace Tamblor::Code::UI::Components
