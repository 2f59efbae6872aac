/*
 * Tracks which crate holds a blueprint position, using the crate's UID, and reports entering and
 * leaving together with the position ID. Colliders whose node has no LevelBox are ignored.
 */
#include "Code/Runtime/Components/CrateCollisionCheckComponent.h"

#include "Code/Infrastructure/Saving/BlueprintObjectsWriter/LevelBox.h"

#include "engine/physics/Collider.h"

namespace Tamblor::Code::Runtime::Components {

void CrateCollisionCheckComponent::DescribeFields(engine::assets::ComponentType<CrateCollisionCheckComponent>& type) {
    type.Field("_positionID", &CrateCollisionCheckComponent::_positionID)
        .Field("_objectID", &CrateCollisionCheckComponent::_objectID);
}

void CrateCollisionCheckComponent::SetPositionID(std::string positionID, std::string objectID) {
    _positionID = std::move(positionID);
    _objectID = std::move(objectID);
}

void CrateCollisionCheckComponent::OnTriggerEnter(engine::physics::Collider& other) {
    auto* box = other.GetNode().GetComponent<LevelBox>();
    if (!box || _placementTaken) return;
    // The holder is stored before the raise, so a listener that reads PlacedBoxUID already gets
    // the new crate.
    _placementTaken = true;
    _placedBoxUID = box->UID();
    OnBoxEnteredTrigger.Raise(_positionID, box);
}

void CrateCollisionCheckComponent::OnTriggerExit(engine::physics::Collider& other) {
    auto* box = other.GetNode().GetComponent<LevelBox>();
    if (!box) return;
    // With crate 7 holding the position, crate 9 passing out of the area returns here, and 7 stays
    // the holder without an exit event.
    if (_placementTaken && _placedBoxUID != box->UID()) return; // another crate holds the position
    _placementTaken = false;
    _placedBoxUID = 0;
    OnBoxExitTrigger.Raise(_positionID, box);
}

} // namespace Tamblor::Code::Runtime::Components
