/*
 * Rebuilds the tracker's position nodes in a scene from the crates laid out under another node.
 * SaveDialog needs the template, the tracker and the layout node, which come through the described
 * fields or Setup. It clears the old positions first and then makes one node from the template per
 * crate, with a running number as its position ID.
 */
#include "Code/Infrastructure/Saving/BlueprintObjectsWriter/InspectorUI.h"

#include "Code/Infrastructure/Saving/BlueprintObjectsWriter/LevelBox.h"
#include "Code/Runtime/Components/CrateCollisionCheckComponent.h"
#include "Code/Runtime/Systems/GameProcess/PlacementTracker.h"

#include "engine/assets/TemplateInstantiator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Tamblor::Code::Infrastructure::Saving::BlueprintObjectsWriter {

using Runtime::Components::CrateCollisionCheckComponent;

void InspectorUI::DescribeFields(engine::assets::ComponentType<InspectorUI>& type) {
    type.Field("_bpPlacementTemplate", &InspectorUI::_bpPlacementTemplate)
        .Field("_placementTracker", &InspectorUI::_placementTracker)
        .Field("_boxes", &InspectorUI::_boxes);
}

void InspectorUI::Setup(engine::assets::TemplatePtr bpPlacementTemplate,
                        Runtime::Systems::GameProcess::PlacementTracker* tracker, engine::Node* boxes) {
    _bpPlacementTemplate = std::move(bpPlacementTemplate);
    _placementTracker = tracker;
    _boxes = boxes;
}

int InspectorUI::SaveDialog() {
    engine::Node* parent = _placementTracker ? _placementTracker->PositionTriggersParent() : nullptr;
    engine::Node* boxes = _boxes.Get();
    // Checked before anything is destroyed, so an incomplete setup leaves the existing positions
    // alone.
    if (!parent || !boxes || !_bpPlacementTemplate) {
        engine::Log::Warning("{}: the blueprint writer needs its tracker, its crate layout and its position template",
                             GetNode().Path());
        return 0;
    }
    // Gathered first, so that destroying nodes does not disturb the child list being walked.
    // Children without the collision check are not positions and stay.
    std::vector<engine::Node*> old;
    for (auto& child : parent->Children())
        if (child->GetComponent<CrateCollisionCheckComponent>()) old.push_back(child.get());
    for (engine::Node* node : old) GetWorld().DestroyImmediate(node);

    int counter = 0;
    for (LevelBox* box : boxes->GetComponentsInChildren<LevelBox>()) {
        engine::assets::InstantiateOptions options;
        options.parent = parent;
        engine::Node* made =
            engine::assets::TemplateInstantiator::Instantiate(GetWorld(), *_bpPlacementTemplate, options);
        auto* trigger = made ? made->GetComponent<CrateCollisionCheckComponent>() : nullptr;
        if (!trigger) {
            engine::Log::Error("{}: the position template has no CrateCollisionCheckComponent", GetNode().Path());
            if (made) GetWorld().DestroyImmediate(made);
            return counter;
        }
        // Local coordinates are carried over unchanged: a crate at (3, 2) under its parent gives a
        // position at (3, 2, 0) under the positions parent.
        made->SetLocalPosition({box->posX(), box->posY(), 0});
        // The first argument is the running number, the second the kind of crate expected there.
        trigger->SetPositionID(std::to_string(counter), box->objectID);
        ++counter;
    }
    return counter;
}

} // namespace Tamblor::Code::Infrastructure::Saving::BlueprintObjectsWriter
