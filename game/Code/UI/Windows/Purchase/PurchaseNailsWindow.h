#pragma once
#include "Code/UI/Windows/Purchase/PurchaseWindow.h"

namespace Tamblor::Code::UI::Windows::Purchase {

/// Coins for a pack of extra nails; after a purchase the crate it was opened for is nailed at once.
class PurchaseNailsWindow final : public PurchaseWindow {
public:
    static void DescribeFields(engine::assets::ComponentType<PurchaseNailsWindow>& type) {
        PurchaseWindow::DescribeFields(type);
    }

    void Init() override;
    void MakePurchase() override;
    void Cleanup() override;
};

} // namespace Tamblor::Code::UI::Windows::Purchase
