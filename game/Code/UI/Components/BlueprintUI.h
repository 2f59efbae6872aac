#pragma once
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/ui/PointerHandlers.h"

namespace Tamblor::Code::UI::Components {

/// The small blueprint view: pressing on it (its collider or its image) shows the full blueprint
/// and hides itself.
class BlueprintUI : public engine::Component, public engine::ui::PointerDownHandler {
public:
    void SetBlueprint(engine::Node* bpComponent) { _bpComponent = bpComponent; }
    /// Content fields: "_bpComponent" (a node path).
    static void DescribeFields(engine::assets::ComponentType<BlueprintUI>& type) {
        type.Field("_bpComponent", &BlueprintUI::_bpComponent);
    }
    void OnPointerDown(const engine::ui::PointerEvent& e) override;

private:
    engine::Handle<engine::Node> _bpComponent;
};

} // namespace Tamblor::Code::UI::Components
