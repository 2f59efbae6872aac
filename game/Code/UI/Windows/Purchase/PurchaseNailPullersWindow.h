#pragma once
#include "Code/UI/Windows/Purchase/PurchaseWindow.h"

namespace Tamblor::Code::UI::Components {
class BoostersHUD;
}

namespace Tamblor::Code::UI::Windows::Purchase {

/// Coins for a pack of nail pullers; after a purchase the latest nailing is undone at once.
class PurchaseNailPullersWindow final : public PurchaseWindow {
public:
    static void DescribeFields(engine::assets::ComponentType<PurchaseNailPullersWindow>& type) {
        PurchaseWindow::DescribeFields(type);
    }

    void Init() override;
    void MakePurchase() override;
    void Cleanup() override;

private:
    Components::BoostersHUD* _boostersHUD = nullptr;
};

} // namespace Tamblor::Code::UI::Windows::Purchase
