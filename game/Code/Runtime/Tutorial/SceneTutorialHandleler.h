#pragma once
#include "Code/Infrastructure/Services/Analytics/IAnalyticsEventHandler.h"
#include "Code/Runtime/Components/ObjectNailComponent.h"
#include "Code/Runtime/Systems/GameProcess/PlacementTracker.h"
#include "Code/UI/Components/RotateComponent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Injectable.h"

namespace Tamblor::Code::Runtime::Tutorial {

/// Drives the tutorial level in three steps: turn the level clockwise with the wheel, nail the crate
/// that came to rest, turn it back counter-clockwise. Shows one hint per step, gives the wheel the one
/// scripted turn it may play next, releases the first crate for nailing and reports every step.
/// Its level's wheel plays scripted turns while the tutorial runs and turns freely again once it is done.
class SceneTutorialHandleler final : public engine::Component, public engine::di::Injectable<SceneTutorialHandleler> {
public:
    static constexpr UI::Components::RotateState FIRST_TURN{true, true, 310};
    static constexpr UI::Components::RotateState SECOND_TURN{true, false, 50};

    void Construct(Systems::GameProcess::PlacementTracker& placementTracker,
                   UI::Components::RotateComponent& rotateComponent,
                   Infrastructure::Services::Analytics::IAnalyticsEventHandler& analyticsHandler);

    /// A scripted turn of the wheel is done.
    void RotateTutorial(UI::Components::RotateState stateFinished);
    /// The released crate has been nailed.
    void TapTutorial();

    /// The crate released for nailing (after the first turn), or nullptr.
    Components::ObjectNailComponent* ReleasedCrate() const { return _nailComponent.Get(); }

    /// Content fields: "_rotateRightState", "_rotateLeftState", "_nailState" (the three hints) and
    /// "_boxesParent" (the crates' parent; the placement tracker's when left empty).
    static void DescribeFields(engine::assets::ComponentType<SceneTutorialHandleler>& type);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    static void Show(const engine::Handle<engine::Node>& hint, bool shown);
    void Report(Infrastructure::Data::TutorialState state);
    Components::ObjectNailComponent* FirstActiveCrate() const;

    engine::Handle<engine::Node> _rotateRightState;
    engine::Handle<engine::Node> _rotateLeftState;
    engine::Handle<engine::Node> _nailState;
    engine::Handle<engine::Node> _boxesParent;
    Infrastructure::Services::Analytics::IAnalyticsEventHandler* _analyticsHandler = nullptr;
    engine::Handle<UI::Components::RotateComponent> _rotateComponent;
    engine::Handle<Systems::GameProcess::PlacementTracker> _placementTracker;
    engine::Handle<Components::ObjectNailComponent> _nailComponent;
};

} // namespace Tamblor::Code::Runtime::Tutorial
