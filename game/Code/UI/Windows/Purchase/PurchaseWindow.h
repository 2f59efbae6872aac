#pragma once
#include "Code/Infrastructure/Services/ProjectData/IProjectDataService.h"
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Windows/WindowBase.h"

#include "engine/core/Handle.h"

namespace engine::ui {
class Text;
}
namespace Tamblor::Code::Runtime::Components {
class ObjectNailComponent;
}

namespace Tamblor::Code::UI::Windows::Purchase {

/// Base of the two purchase windows: a buy button, the price, the offer, and the crate the purchase is
/// for. The level is frozen while one is open; however it goes, its Cleanup lets the level run again.
/// The offer is set up as soon as the window is injected (Init), before its first frame.
class PurchaseWindow : public Code::Windows::WindowBase {
public:
    void Construct(Infrastructure::Services::ProjectData::IProjectDataService& projectDataService,
                   Infrastructure::Services::SceneContext::ISceneContextService& sceneContextService);

    template <class T> static void DescribeFields(engine::assets::ComponentType<T>& type) {
        WindowBase::DescribeFields(type);
        type.Field("_purchaseItems",
                   static_cast<engine::Handle<engine::ui::Button> T::*>(&PurchaseWindow::_purchaseItems))
            .Field("_price", static_cast<engine::ui::Text * T::*>(&PurchaseWindow::_price))
            .Field("_message", static_cast<engine::ui::Text * T::*>(&PurchaseWindow::_message))
            .Field("_notEnoughCoins", static_cast<engine::Handle<engine::Node> T::*>(&PurchaseWindow::_notEnoughCoins));
    }

    Runtime::Components::ObjectNailComponent* ObjectHandling() const;
    void SetObjectHandling(Runtime::Components::ObjectNailComponent* crate);

    engine::ui::Button* BuyButton() const { return _purchaseItems.Get(); }
    engine::ui::Text* PriceText() const { return _price; }
    engine::ui::Text* MessageText() const { return _message; }

    /// Sets the button, the price and the offer from the level balance and the wallet.
    virtual void Init() = 0;
    virtual void MakePurchase();
    /// Binds MakePurchase to the buy button.
    void SubscribeUpdates() override;
    /// Shows the not-enough-coins note exactly when the buy button is switched off.
    void ShowAffordability();
    void Cleanup() override;

    /// Replaces the base's first-frame step: only freezes the level (the subclasses set up in Construct).
    void OnFirstFrame() override;

protected:
    void InjectFrom(engine::di::Container& container) override;

    engine::Handle<engine::ui::Button> _purchaseItems;
    engine::ui::Text* _price = nullptr;
    engine::ui::Text* _message = nullptr;
    /// Optional: a note shown while the wallet cannot pay.
    engine::Handle<engine::Node> _notEnoughCoins;
    engine::Handle<engine::Component> _objectHandling;
    /// A purchase happens once, however many taps reach the button before the window goes.
    bool _purchased = false;
    Infrastructure::Services::ProjectData::IProjectDataService* _projectDataService = nullptr;
    Infrastructure::Services::SceneContext::ISceneContextService* _sceneContextService = nullptr;
};

} // namespace Tamblor::Code::UI::Windows::Purchase
