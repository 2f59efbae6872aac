/*
 * Holds what the purchase windows share: injection, the buy button's binding, the crate handle and
 * the time scale. Injection stores both services and then runs the subclass's Init, which may
 * therefore use them. The first frame stops time; Cleanup starts it again, unbinds the button and
 * lets go of the crate.
 */
#include "Code/UI/Windows/Purchase/PurchaseWindow.h"

#include "Code/Windows/WindowInjection.h"

#include "Code/Infrastructure/Services/ProjectData/IProjectDataService.h"
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Runtime/Components/ObjectNailComponent.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"

namespace Tamblor::Code::UI::Windows::Purchase {

void PurchaseWindow::InjectFrom(engine::di::Container& container) {
    WindowBase::InjectFrom(container);
    container.Invoke(*this, &PurchaseWindow::Construct);
}

void PurchaseWindow::Construct(Infrastructure::Services::ProjectData::IProjectDataService& projectDataService,
                               Infrastructure::Services::SceneContext::ISceneContextService& sceneContextService) {
    _projectDataService = &projectDataService;
    _sceneContextService = &sceneContextService;
    Init();
}

void PurchaseWindow::SubscribeUpdates() {
    if (auto* buy = _purchaseItems.Get()) buy->OnClick.Subscribe(this, &PurchaseWindow::MakePurchase);
}

void PurchaseWindow::SetObjectHandling(Runtime::Components::ObjectNailComponent* crate) { _objectHandling = crate; }

Runtime::Components::ObjectNailComponent* PurchaseWindow::ObjectHandling() const {
    // The handle is typed as a plain Component; the cast holds because SetObjectHandling accepts
    // nothing but an ObjectNailComponent.
    return static_cast<Runtime::Components::ObjectNailComponent*>(_objectHandling.Get());
}

void PurchaseWindow::OnFirstFrame() { GetWorld().GetTime().SetTimeScale(0); }

void PurchaseWindow::MakePurchase() { CloseWindow(); }

void PurchaseWindow::ShowAffordability() {
    const engine::ui::Button* buy = _purchaseItems.Get();
    // Reads the button's state, so Init must set interactable first; without a button the note
    // stays hidden.
    if (engine::Node* note = _notEnoughCoins.Get()) note->SetActive(buy && !buy->interactable);
}

void PurchaseWindow::Cleanup() {
    if (auto* buy = _purchaseItems.Get()) buy->OnClick.Unsubscribe(this, &PurchaseWindow::MakePurchase);
    // Sets the scale to 1 rather than restoring an earlier value.
    GetWorld().GetTime().SetTimeScale(1);
    _objectHandling.Reset();
}

} // namespace Tamblor::Code::UI::Windows::Purchase
