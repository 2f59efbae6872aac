#include "Code/UI/Windows/Purchase/PurchaseNailsWindow.h"

#include "Code/Windows/WindowInjection.h"

#include "Code/Infrastructure/Services/ProjectData/IProjectDataService.h"
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Runtime/Components/ObjectNailComponent.h"
#include "Code/Runtime/Systems/GameProcess/LevelBalance.h"

#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tamblor::Code::UI::Windows::Purchase {

void PurchaseNailsWindow::Init() {
    auto* balance = _sceneContextService->LevelBalance();
    const int32_t cost = balance ? balance->NailCost() : 0;
    const int32_t amount = balance ? balance->NailPurchaseAmount() : 0;
    // Without a level balance there is nothing to sell: never a purchase at an unknown price.
    if (auto* buy = _purchaseItems.Get(); buy && (!balance || _projectDataService->GetCoins() < cost))
        buy->interactable = false;
    if (_price) _price->text = std::to_string(cost);
    if (_message)
        _message->text = "Buy " + std::to_string(amount) + " packs of nails? \n (allows you to block the box)";
    ShowAffordability();
    SubscribeUpdates();
}

void PurchaseNailsWindow::MakePurchase() {
    auto* balance = _sceneContextService->LevelBalance();
    if (_purchased || !balance) return;
    // The button is switched off without the coins; this keeps the wallet whole if it is not.
    if (_projectDataService->GetCoins() < balance->NailCost()) return;
    _purchased = true;
    _projectDataService->AddExtraNails(balance->NailPurchaseAmount());
    _projectDataService->RemoveCoins(balance->NailCost());
    CloseWindow();
}

void PurchaseNailsWindow::Cleanup() {
    if (_projectDataService->ExtraNails() > 0)
        if (auto* crate = ObjectHandling(); crate && !crate->Nailed()) crate->Nail();
    PurchaseWindow::Cleanup();
}

} // namespace Tamblor::Code::UI::Windows::Purchase
