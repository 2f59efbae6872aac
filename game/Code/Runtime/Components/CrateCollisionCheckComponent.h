#pragma once
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <string>

namespace Tamblor::Code::Infrastructure::Saving::BlueprintObjectsWriter {
class LevelBox;
}

namespace Tamblor::Code::Runtime::Components {

/// The trigger area of one blueprint position. It is held by the first crate that enters it until that
/// crate leaves; whether the crate counts is the placement tracker's decision.
class CrateCollisionCheckComponent final : public engine::Component {
public:
    using LevelBox = Infrastructure::Saving::BlueprintObjectsWriter::LevelBox;

    engine::Event<std::string, LevelBox*> OnBoxEnteredTrigger;
    engine::Event<std::string, LevelBox*> OnBoxExitTrigger;

    const std::string& positionID() const { return _positionID; }
    const std::string& objectID() const { return _objectID; }
    bool PlacementTaken() const { return _placementTaken; }
    int32_t PlacedBoxUID() const { return _placedBoxUID; }

    /// Authoring: the position's unique ID and the crate kind it expects.
    void SetPositionID(std::string positionID, std::string objectID);

    void OnTriggerEnter(engine::physics::Collider& other) override;
    void OnTriggerExit(engine::physics::Collider& other) override;

    static void DescribeFields(engine::assets::ComponentType<CrateCollisionCheckComponent>& type);

private:
    std::string _positionID;
    std::string _objectID;
    bool _placementTaken = false;
    int32_t _placedBoxUID = 0;
};

} // namespace Tamblor::Code::Runtime::Components
