#include "Code/UI/Components/ButtonMouseInteractHandler.h"

namespace Tamblor::Code::UI::Components {

void ButtonMouseInteractHandler::OnCreated() {
    _image = GetComponent<engine::ui::Image>();
    if (engine::ui::Image* image = _image.Get()) _defaultSprite = image->sprite;
}

void ButtonMouseInteractHandler::OnPointerDown(const engine::ui::PointerEvent&) {
    if (engine::ui::Image* image = _image.Get()) image->sprite = _hoverSprite;
}

void ButtonMouseInteractHandler::OnPointerUp(const engine::ui::PointerEvent&) {
    if (engine::ui::Image* image = _image.Get()) image->sprite = _defaultSprite;
}

} // namespace Tamblor::Code::UI::Components
