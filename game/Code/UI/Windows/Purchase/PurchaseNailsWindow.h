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

namespace Tamblor::Code::UI::Windows::Purchase {

/// Coins for a pack of extra nails; after a purchase the crate it was opened for is nailed at once.
class PurchaseNailsWindow final : public PurchaseWindow {
public:
    void Construct(Infrastructure::Services::ProjectData::IProjectDataService& projectDataService,
                   Infrastructure::Services::SceneContext::ISceneContextService& sceneContextService);

    static void DescribeFields(engine::assets::ComponentType<PurchaseNailsWindow>& type) {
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
};

} // namespace Tamblor::Code::UI::Windows::Purchase
