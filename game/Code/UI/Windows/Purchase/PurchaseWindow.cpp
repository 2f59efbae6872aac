#include "Code/UI/Windows/Purchase/PurchaseWindow.h"

#include "Code/Windows/WindowInjection.h"

#include "Code/Runtime/Components/ObjectNailComponent.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"

namespace Tamblor::Code::UI::Windows::Purchase {

void PurchaseWindow::SetObjectHandling(Runtime::Components::ObjectNailComponent* crate) { _objectHandling = crate; }

Runtime::Components::ObjectNailComponent* PurchaseWindow::ObjectHandling() const {
    return static_cast<Runtime::Components::ObjectNailComponent*>(_objectHandling.Get());
}

void PurchaseWindow::OnFirstFrame() { GetWorld().GetTime().SetTimeScale(0); }

void PurchaseWindow::MakePurchase() { CloseWindow(); }

void PurchaseWindow::ShowAffordability() {
    const engine::ui::Button* buy = _purchaseItems.Get();
    if (engine::Node* note = _notEnoughCoins.Get()) note->SetActive(buy && !buy->interactable);
}

void PurchaseWindow::Cleanup() {
    GetWorld().GetTime().SetTimeScale(1);
    _objectHandling.Reset();
}

} // namespace Tamblor::Code::UI::Windows::Purchase
