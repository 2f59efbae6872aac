#pragma once
#include "Code/Infrastructure/Services/Analytics/IAnalyticsEventHandler.h"
#include "Code/Infrastructure/Services/ProjectData/IProjectDataService.h"
#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"
#include "Code/Runtime/Systems/GameProcess/PlacementTracker.h"
#include "Code/Infrastructure/Data/WindowID.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/Injectable.h"
#include "engine/tween/TweenHandle.h"

namespace engine::physics {
class Rigidbody2D;
}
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
namespace UIFactory {
class IUIFactory;
}
namespace SaveLoadService {
class IPersistentProgressService;
}
} // namespace Tamblor::Code::Infrastructure::Services
namespace Tamblor::Code::Infrastructure::Saving::BlueprintObjectsWriter {
class LevelBox;
}
namespace Tamblor::Code::Runtime::Systems::GameProcess {
class PlacementTracker;
class LevelBalance;
} // namespace Tamblor::Code::Runtime::Systems::GameProcess

namespace Tamblor::Code::Runtime::Components {

class TapCheckComponent;
class GroundCheckComponent;

/// Nailing of one crate: a plank grows onto it and its body is frozen where it rests, so it stays put
/// while the level turns. Each nail comes from the level's budget first, then from the wallet's extra
/// nails; a puller undoes the latest nailing.
class ObjectNailComponent final : public engine::Component, public engine::di::Injectable<ObjectNailComponent> {
public:
    static constexpr float NAIL_ANIM_TIME = 0.1f;
    static constexpr float NAIL_ANIM_DELAY = 0.4f;
    static constexpr float UNNAIL_ANIM_TIME = 0.2f;

    /// After each nailing of this crate.
    engine::Event<> BoxNailed;
    /// While true, nailing attempts on this crate are refused (content and the tutorial).
    bool TutorialMode = false;

    void Construct(Infrastructure::Services::SceneContext::ISceneContextService& sceneContextService,
                   Infrastructure::Services::Analytics::IAnalyticsEventHandler& analyticsEventHandler,
                   Systems::GameProcess::PlacementTracker& placementTracker,
                   Infrastructure::Services::ProjectData::IProjectDataService& projectDataService,
                   Infrastructure::Services::UIFactory::IUIFactory& uiFactory,
                   Infrastructure::Services::SaveLoadService::IPersistentProgressService& persistentProgressService);

    /// The guarded attempt of a tap or the nail key.
    void TryNailing();
    /// Whether the crate rests on ground.
    bool CanInteract() const;
    void OpenPurchaseBunner(Infrastructure::Data::WindowID windowID);
    /// Nails unconditionally (after the checks of TryNailing, or after a purchase).
    void Nail();
    /// Un-nails with a puller; the caller makes sure one is owned.
    void RemoveNail();

    bool Nailed() const { return _nailed; }
    engine::Node* NailPlank() const { return _nailPlank.Get(); }
    static void DescribeFields(engine::assets::ComponentType<ObjectNailComponent>& type);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Systems::GameProcess::LevelBalance* Balance() const;

    engine::Handle<engine::Node> _nailPlank;
    engine::Handle<TapCheckComponent> _tapCheck;
    Infrastructure::Services::SceneContext::ISceneContextService* _sceneContextService = nullptr;
    Infrastructure::Services::Analytics::IAnalyticsEventHandler* _analyticsEventHandler = nullptr;
    engine::Handle<Systems::GameProcess::PlacementTracker> _placementTracker;
    Infrastructure::Services::ProjectData::IProjectDataService* _projectDataService = nullptr;
    Infrastructure::Services::UIFactory::IUIFactory* _uiFactory = nullptr;
    Infrastructure::Services::SaveLoadService::IPersistentProgressService* _persistentProgressService = nullptr;
    engine::Handle<engine::physics::Rigidbody2D> _rigidbody;
    engine::Handle<GroundCheckComponent> _groundCheckComponent;
    engine::Handle<Infrastructure::Saving::BlueprintObjectsWriter::LevelBox> _correspondingBox;
    bool _nailed = false;
    engine::tween::TweenHandle _nailTween;
};

} // namespace Tamblor::Code::Runtime::Components
