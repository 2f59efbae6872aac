#include "Code/Runtime/Components/CrateCollisionCheckComponent.h"

#include "Code/Infrastructure/Saving/BlueprintObjectsWriter/LevelBox.h"
#include "Code/Runtime/Components/ObjectNailComponent.h"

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
    _placementTaken = true;
    _placedBoxUID = box->UID();
    OnBoxEnteredTrigger.Raise(_positionID, box);
}

void CrateCollisionCheckComponent::OnTriggerExit(engine::physics::Collider& other) {
    auto* box = other.GetNode().GetComponent<LevelBox>();
    if (!box) return;
    if (_placementTaken && _placedBoxUID != box->UID()) return; // another crate holds the position
    // A nailed crate cannot leave: its held body stops touching the position's trigger, that is all.
    // Pulling the nail makes it touch again, and from then on it leaves when it moves.
    if (auto* nail = other.GetNode().GetComponent<ObjectNailComponent>(); nail && nail->Nailed()) return;
    _placementTaken = false;
    _placedBoxUID = 0;
    OnBoxExitTrigger.Raise(_positionID, box);
}

} // namespace Tamblor::Code::Runtime::Components
