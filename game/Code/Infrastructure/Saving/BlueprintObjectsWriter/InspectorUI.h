#pragma once
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace Tamblor::Code::Runtime::Systems::GameProcess {
class PlacementTracker;
}

namespace Tamblor::Code::Infrastructure::Saving::BlueprintObjectsWriter {

/// One blueprint entry as the writer keeps it.
struct ObjectDataStorage {
    float posX = 0;
    float posY = 0;
    std::string objectID;
    std::string positionID;
};

/// The blueprint writer inside a scene (authoring only): rebuilds the tracker's positions from crates
/// laid out under _boxes in their target places. tools/blueprint_writer does the same for a Tiled map.
class InspectorUI final : public engine::Component {
public:
    /// Replaces every position under the tracker's positions parent by one per laid-out crate: at the
    /// crate's local place, position IDs "0", "1", ... in crate order, expecting the crate's kind.
    /// The number of positions written; 0 when the tracker, the layout or the template is missing.
    int SaveDialog();

    void Setup(engine::assets::TemplatePtr bpPlacementTemplate,
               Runtime::Systems::GameProcess::PlacementTracker* tracker, engine::Node* boxes);
    static void DescribeFields(engine::assets::ComponentType<InspectorUI>& type);

private:
    engine::assets::TemplatePtr _bpPlacementTemplate;
    Runtime::Systems::GameProcess::PlacementTracker* _placementTracker = nullptr;
    engine::Handle<engine::Node> _boxes;
};

} // namespace Tamblor::Code::Infrastructure::Saving::BlueprintObjectsWriter
