#pragma once
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Component.h"

namespace Tamblor::Code::UI::Components {

/// The HUD's row of stars picked up in this level: one icon per star, added as each is collected.
class LevelStarsUI final : public engine::Component {
public:
    /// Content fields: "_starTemplate" (the template of one star icon), "_spacing" (units from one icon's
    /// position to the next, left to right).
    static void DescribeFields(engine::assets::ComponentType<LevelStarsUI>& type) {
        type.Field("_starTemplate", &LevelStarsUI::_starTemplate).Field("_spacing", &LevelStarsUI::_spacing);
    }
    void SetStarTemplate(engine::assets::TemplatePtr starTemplate) { _starTemplate = std::move(starTemplate); }

    /// One more star icon, the last child of this node.
    void AddStarUI();

private:
    engine::assets::TemplatePtr _starTemplate;
    float _spacing = 80;
};

} // namespace Tamblor::Code::UI::Components
