/*
 * Declares the component that links pickups to the star count, analytics, the HUD and the player's
 * coins. It owns neither the pickups nor the services: pickups and holders are held through
 * handles, services through plain pointers that must stay valid while it can receive events.
 */
#pragma once
#include "Code/Infrastructure/Services/Analytics/IAnalyticsEventHandler.h"
#include "Code/Infrastructure/Services/ProjectData/IProjectDataService.h"
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Injectable.h"

#include <cstdint>
#include <vector>

namespace Tamblor::Code::Infrastructure::Services {
namespace SceneContext {
class ISceneContextService;
}
namespace Analytics {
class IAnalyticsEventHandler;
}
namespace ProjectData {
class IProjectDataService;
}
} // namespace Tamblor::Code::Infrastructure::Services
namespace Tamblor::Code::Runtime::Components {
class CollectableComponent;
}

namespace Tamblor::Code::Runtime::Systems::GameProcess {

/// Counts the stars the builder picks up in this attempt and pays each coin into the wallet at once.
/// Only pickups under the two holders count.
class CollectablesTracker final : public engine::Component, public engine::di::Injectable<CollectablesTracker> {
public:
    // An ordinary method despite its name: the object already exists when it runs, and the service
    // pointers are null until then.
    void Constructor(Infrastructure::Services::SceneContext::ISceneContextService& sceneContextService,
                     Infrastructure::Services::Analytics::IAnalyticsEventHandler& analyticsEventHandler,
                     Infrastructure::Services::ProjectData::IProjectDataService& projectDataService);

    int32_t StarsCollected() const { return _starsCollected; }
    // Handler for a star's event; a direct call counts as a pickup too.
    void AddStar();
    void AddCoin();

    static void DescribeFields(engine::assets::ComponentType<CollectablesTracker>& type);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Subscribe();
    // Must mirror Subscribe pair for pair, or a pickup would keep a handler to a destroyed
    // tracker.
    void Unsubcsribe();

    engine::Handle<engine::Node> _starsHolder;
    engine::Handle<engine::Node> _coinsHolder;
    // Set back to 0 in OnCreated; only AddStar raises it.
    int32_t _starsCollected = 0;
    // Handles, because a pickup may be destroyed while it is still listed.
    std::vector<engine::Handle<Components::CollectableComponent>> _collectableStars;
    std::vector<engine::Handle<Components::CollectableComponent>> _collectableCoins;
    Infrastructure::Services::SceneContext::ISceneContextService* _sceneContextService = nullptr;
    Infrastructure::Services::Analytics::IAnalyticsEventHandler* _analyticsEventHandler = nullptr;
    Infrastructure::Services::ProjectData::IProjectDataService* _projectDataService = nullptr;
};

} // namespace Tamblor::Code::Runtime::Systems::GameProcess
