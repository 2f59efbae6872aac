#pragma once
#include "Code/UI/Windows/Purchase/PurchaseWindow.h"

namespace Tamblor::Code::Infrastructure::Services {
namespace ProjectData {
class IProjectDataService;
}
namespace SceneContext {
class ISceneContextService;
}
} // namespace Tamblor::Code::Infrastructure::Services
namespace Tamblor::Code::UI::Components {
class BoostersHUD;
}

namespace Tamblor::Code::UI::Windows::Purchase {

/// Coins for a pack of nail pullers; after a purchase the latest nailing is undone at once.
class PurchaseNailPullersWindow final : public PurchaseWindow {
public:
    void Construct(Infrastructure::Services::ProjectData::IProjectDataService& projectDataService,
                   Infrastructure::Services::SceneContext::ISceneContextService& sceneContextService);

    static void DescribeFields(engine::assets::ComponentType<PurchaseNailPullersWindow>& type) {
        PurchaseWindow::DescribeFields(type);
    }

    void Init();
    void SubscribeUpdates() override;
    void MakePurchase() override;
    void Cleanup() override;

protected:
    void InjectFrom(engine::di::Container& container) override;

private:
    Infrastructure::Services::ProjectData::IProjectDataService* _projectDataService = nullptr;
    Infrastructure::Services::SceneContext::ISceneContextService* _sceneContextService = nullptr;
    Components::BoostersHUD* _boostersHUD = nullptr;
};

} // namespace Tamblor::Code::UI::Windows::Purchase
