#pragma once
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"

#include <string>

namespace Tamblor::Code::UI::Components {

/// Shows the hover sprite on the image of its node while the pointer is pressed on it.
class ButtonMouseInteractHandler : public engine::Component,
                                   public engine::ui::PointerDownHandler,
                                   public engine::ui::PointerUpHandler {
public:
    void SetHoverSprite(const engine::render::Sprite& sprite) { _hoverSprite = sprite; }
    /// Content fields: "_hoverSprite" (a sprite name, found through the UI system's sprite source).
    static void DescribeFields(engine::assets::ComponentType<ButtonMouseInteractHandler>& type) {
        type.Field("_hoverSprite", &ButtonMouseInteractHandler::_hoverSpriteName);
    }

    void OnCreated() override;
    void OnPointerDown(const engine::ui::PointerEvent& e) override;
    void OnPointerUp(const engine::ui::PointerEvent& e) override;

private:
    engine::render::Sprite _hoverSprite;
    std::string _hoverSpriteName;
    engine::render::Sprite _defaultSprite;
    engine::Handle<engine::ui::Image> _image;
};

} // namespace Tamblor::Code::UI::Components
