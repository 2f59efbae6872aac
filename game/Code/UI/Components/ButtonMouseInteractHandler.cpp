/*
 * Swaps the sprite of the image on its own node while a pointer is pressed, and puts back the one
 * the image had at creation.
 */
#include "Code/UI/Components/ButtonMouseInteractHandler.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace Tamblor::Code::UI::Components {

void ButtonMouseInteractHandler::OnCreated() {
    // A sprite given earlier through SetHoverSprite wins; the name is looked up only when that one
    // is not valid.
    if (!_hoverSpriteName.empty() && !_hoverSprite.IsValid()) {
        const auto* ui = GetWorld().GetSystem<engine::ui::UiSystem>();
        if (const engine::render::Sprite* found = ui ? ui->FindSprite(_hoverSpriteName) : nullptr)
            _hoverSprite = *found;
        else
            engine::Log::Warning("ButtonMouseInteractHandler on '{}': no sprite '{}'", GetNode().Path(),
                                 _hoverSpriteName);
    }
    _image = GetComponent<engine::ui::Image>();
    // Captured once, so a sprite assigned to the image later is replaced by this one on pointer
    // up.
    if (engine::ui::Image* image = _image.Get()) _defaultSprite = image->sprite;
}

void ButtonMouseInteractHandler::OnPointerDown(const engine::ui::PointerEvent&) {
    if (engine::ui::Image* image = _image.Get()) image->sprite = _hoverSprite;
}

void ButtonMouseInteractHandler::OnPointerUp(const engine::ui::PointerEvent&) {
    if (engine::ui::Image* image = _image.Get()) image->sprite = _defaultSprite;
}

} // namespace Tamblor::Code::UI::Components
