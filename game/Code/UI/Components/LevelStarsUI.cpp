/*
 * Adds one star icon per call and shifts it right by its place in the row.
 */
#include "Code/UI/Components/LevelStarsUI.h"

#include "engine/assets/TemplateInstantiator.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace Tamblor::Code::UI::Components {

void LevelStarsUI::AddStarUI() {
    if (!_starTemplate) {
        engine::Log::Warning("LevelStarsUI on '{}': no _starTemplate; the star is not shown", GetNode().Path());
        return;
    }
    engine::assets::InstantiateOptions options;
    options.parent = &GetNode();
    // Counted before the new star joins the node: the first gets 0 and keeps its template
    // position, the third moves by 160 at a spacing of 80.
    const size_t index = GetNode().ChildCount();
    engine::Node* star = engine::assets::TemplateInstantiator::Instantiate(GetWorld(), *_starTemplate, options);
    // The row grows to the right.
    if (auto* rect = star ? star->GetComponent<engine::ui::RectTransform>() : nullptr)
        rect->anchoredPosition.x += _spacing * static_cast<float>(index);
}

} // namespace Tamblor::Code::UI::Components
