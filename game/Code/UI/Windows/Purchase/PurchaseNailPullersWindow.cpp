/*
 * Sells a pack of nail pullers for coins and, when the window goes, pulls the nail out of the
 * crate it was opened for. Init fills in price, offer and button state from the level balance,
 * MakePurchase trades coins for pullers through the project data service, and Cleanup does the
 * pulling if the project data or the level balance still holds a puller.
 */
#include "Code/UI/Windows/Purchase/PurchaseNailPullersWindow.h"

#include "Code/Windows/WindowInjection.h"

#include "Code/Infrastructure/Services/ProjectData/IProjectDataService.h"
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Runtime/Components/ObjectNailComponent.h"
#include "Code/Runtime/Systems/GameProcess/LevelBalance.h"
#include "Code/UI/Components/BoostersHUD.h"

#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tamblor::Code::UI::Windows::Purchase {

void PurchaseNailPullersWindow::Init() {
    auto* balance = _sceneContextService->LevelBalance();
    const int32_t cost = balance ? balance->RemoveNailCost() : 0;
    const int32_t amount = balance ? balance->PullerPurchaseAmount() : 0;
    if (auto* buy = _purchaseItems.Get()) buy->interactable = balance && _projectDataService->GetCoins() >= cost;
    _boostersHUD = _sceneContextService->BoostersHUD();
    if (_price) _price->text = std::to_string(cost);
    if (_message) _message->text = "Buy  " + std::to_string(amount) + " nail pullers? \n (undo the last nailing)";
    ShowAffordability();
    SubscribeUpdates();
}

void PurchaseNailPullersWindow::MakePurchase() {
    auto* balance = _sceneContextService->LevelBalance();
    if (_purchased || !balance) return;
    // The wallet is read afresh here: with 50 coins and a cost of 60 this returns before
    // _purchased is set, so a later press can still buy.
    if (_projectDataService->GetCoins() < balance->RemoveNailCost()) return;
    _purchased = true;
    _projectDataService->RemoveCoins(balance->RemoveNailCost());
    _projectDataService->AddPullers(balance->PullerPurchaseAmount());
    if (auto* hud = _sceneContextService->BoostersHUD()) hud->ShowPullersAmount();
    CloseWindow();
}

void PurchaseNailPullersWindow::Cleanup() {
    const auto* balance = _sceneContextService->LevelBalance();
    if (_projectDataService->GetNailPullers() > 0 || (balance && balance->LevelPullers() > 0))
        if (auto* crate = ObjectHandling(); crate && crate->Nailed()) crate->RemoveNail();
    // Must come last: the base resets the crate handle that ObjectHandling reads above.
    PurchaseWindow::Cleanup();
}

} // namespace Tamblor::Code::UI::Windows::Purchase
