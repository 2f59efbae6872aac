#include "Code/Runtime/Tutorial/SceneTutorialHandleler.h"

#include "Code/Runtime/Tutorial/TutorialEvent.h"

#include "engine/core/Log.h"

namespace Tamblor::Code::Runtime::Tutorial {

using Infrastructure::Data::TutorialState;

void SceneTutorialHandleler::DescribeFields(engine::assets::ComponentType<SceneTutorialHandleler>& type) {
    type.Field("_rotateRightState", &SceneTutorialHandleler::_rotateRightState)
        .Field("_rotateLeftState", &SceneTutorialHandleler::_rotateLeftState)
        .Field("_nailState", &SceneTutorialHandleler::_nailState)
        .Field("_boxesParent", &SceneTutorialHandleler::_boxesParent);
}

void SceneTutorialHandleler::Construct(Systems::GameProcess::PlacementTracker& placementTracker,
                                       UI::Components::RotateComponent& rotateComponent,
                                       Infrastructure::Services::Analytics::IAnalyticsEventHandler& analyticsHandler) {
    _placementTracker = &placementTracker;
    _rotateComponent = &rotateComponent;
    _analyticsHandler = &analyticsHandler;
    // The level's wheel is shared with every level: the tutorial puts it in its scripted mode.
    rotateComponent.SetTutorialMode(true);
    rotateComponent.SetTutorialState(FIRST_TURN);
}

void SceneTutorialHandleler::OnCreated() {
    if (auto* wheel = _rotateComponent.Get())
        wheel->RotateDone.Subscribe(this, &SceneTutorialHandleler::RotateTutorial);
    if (!_boxesParent && _placementTracker) _boxesParent = _placementTracker->BoxesParent();
    Show(_rotateRightState, true);
    Show(_nailState, false);
    Show(_rotateLeftState, false);
}

void SceneTutorialHandleler::OnFirstFrame() {
    Report(TutorialState::Started);
    Report(TutorialState::Step1);
}

void SceneTutorialHandleler::OnDestroyed() {
    if (auto* wheel = _rotateComponent.Get())
        wheel->RotateDone.Unsubscribe(this, &SceneTutorialHandleler::RotateTutorial);
    if (auto* crate = _nailComponent.Get()) crate->BoxNailed.Unsubscribe(this, &SceneTutorialHandleler::TapTutorial);
}

void SceneTutorialHandleler::RotateTutorial(UI::Components::RotateState stateFinished) {
    if (stateFinished.RotateClockwise) {
        Show(_rotateRightState, false);
        _nailComponent = FirstActiveCrate();
        if (auto* crate = _nailComponent.Get()) {
            crate->TutorialMode = false;
            crate->BoxNailed.Subscribe(this, &SceneTutorialHandleler::TapTutorial);
            Show(_nailState, true);
            Report(TutorialState::Step2);
            return;
        }
        // Nothing to nail: go straight on to the last turn rather than leave the player stuck.
        engine::Log::Error(
            "SceneTutorialHandleler on '{}': no active crate with an ObjectNailComponent under '{}'; the "
            "nailing step is skipped",
            GetNode().Path(), _boxesParent ? _boxesParent->Path() : std::string("(no crates parent)"));
        Report(TutorialState::Step2);
        TapTutorial();
        return;
    }
    Show(_rotateLeftState, false);
    Report(TutorialState::Finished);
    // Both moves are taught; from here on the wheel turns the level freely, so no position of the level
    // can leave a player without a way to go on.
    if (auto* wheel = _rotateComponent.Get()) wheel->SetTutorialMode(false);
}

void SceneTutorialHandleler::TapTutorial() {
    Show(_nailState, false);
    Show(_rotateLeftState, true);
    if (auto* crate = _nailComponent.Get()) {
        crate->TutorialMode = true;
        // One nailing is the lesson; a later one (after a puller) must not move the tutorial on again.
        crate->BoxNailed.Unsubscribe(this, &SceneTutorialHandleler::TapTutorial);
    }
    if (auto* wheel = _rotateComponent.Get()) wheel->SetTutorialState(SECOND_TURN);
    Report(TutorialState::Step3);
}

Components::ObjectNailComponent* SceneTutorialHandleler::FirstActiveCrate() const {
    engine::Node* parent = _boxesParent.Get();
    return parent ? parent->GetComponentInChildren<Components::ObjectNailComponent>() : nullptr;
}

void SceneTutorialHandleler::Show(const engine::Handle<engine::Node>& hint, bool shown) {
    if (engine::Node* node = hint.Get()) node->SetActive(shown);
}

void SceneTutorialHandleler::Report(TutorialState state) {
    if (_analyticsHandler) _analyticsHandler->Handle(TutorialEvent(state));
}

} // namespace Tamblor::Code::Runtime::Tutorial
