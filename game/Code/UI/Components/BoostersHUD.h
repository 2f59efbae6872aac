#pragma once
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Injectable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace Tamblor::Code::Infrastructure::Services {
namespace SceneContext {
class ISceneContextService;
}
namespace ProjectData {
class IProjectDataService;
}
namespace UIFactory {
class IUIFactory;
}
} // namespace Tamblor::Code::Infrastructure::Services
namespace Tamblor::Code::Runtime::Systems::GameProcess {
class LevelBalance;
}

namespace Tamblor::Code::UI::Components {

/// The nail puller: its button undoes the latest nailing (or offers pullers for coins when none are
/// left) and its badge shows how many pullers there are (the level's own and the wallet's), or their
/// price when there are none. Beside it, the nails left of the level's budget.
class BoostersHUD final : public engine::Component, public engine::di::Injectable<BoostersHUD> {
public:
    void Construct(Infrastructure::Services::SceneContext::ISceneContextService& sceneContextService,
                   Infrastructure::Services::ProjectData::IProjectDataService& projectDataService,
                   Infrastructure::Services::UIFactory::IUIFactory& uiFactory);

    /// Content fields: "_pullingModeBtn", "_pullersAmountUI" (a text label among its children),
    /// "_pullersPriceUI", "_nailsLeftUI" (a text label: nails left of the level's budget).
    static void DescribeFields(engine::assets::ComponentType<BoostersHUD>& type) {
        type.Field("_pullingModeBtn", &BoostersHUD::_pullingModeBtn)
            .Field("_pullersAmountUI", &BoostersHUD::_pullersAmountUI)
            .Field("_pullersPriceUI", &BoostersHUD::_pullersPriceUI)
            .Field("_nailsLeftUI", &BoostersHUD::_nailsLeftUI);
    }

    void SetUIActiveState(int32_t ammount);
    void UpdatePullersAmount(int32_t amount);
    /// The badge for every puller usable now: the level's own and the wallet's.
    void ShowPullersAmount();
    int32_t AvailablePullers() const;
    void TryPulling();
    void OpenPurchaseBunner();

    engine::ui::Button* PullingButton() const { return _pullingModeBtn.Get(); }

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void Subscribe();
    void Unsubscribe();
    void ShowNailsLeft();

    engine::Handle<engine::ui::Button> _pullingModeBtn;
    engine::Handle<engine::Node> _pullersAmountUI;
    engine::Handle<engine::Node> _pullersPriceUI;
    engine::Handle<engine::ui::Text> _nailsLeftUI;
    // What the badges show, so they are rewritten only when a count changes.
    int32_t _shownPullers = -1;
    int32_t _shownNails = -1;
    int32_t _shownBudget = -1;
    int32_t _shownExtraNails = -1;
    /// The balance subscribed to, so the right one is let go even after the registry moved on.
    engine::Handle<engine::Component> _balance;
    Infrastructure::Services::SceneContext::ISceneContextService* _sceneContextService = nullptr;
    Infrastructure::Services::ProjectData::IProjectDataService* _projectDataService = nullptr;
    Infrastructure::Services::UIFactory::IUIFactory* _uiFactory = nullptr;
};

} // namespace Tamblor::Code::UI::Components
