#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"

namespace Tamblor::Code::UI::Components {

/// Shows the hover sprite on the image of its node while the pointer is pressed on it.
class ButtonMouseInteractHandler : public engine::Component,
                                   public engine::ui::PointerDownHandler,
                                   public engine::ui::PointerUpHandler {
public:
    void SetHoverSprite(const engine::render::Sprite& sprite) { _hoverSprite = sprite; }

    void OnCreated() override;
    void OnPointerDown(const engine::ui::PointerEvent& e) override;
    void OnPointerUp(const engine::ui::PointerEvent& e) override;

private:
    engine::render::Sprite _hoverSprite;
    engine::render::Sprite _defaultSprite;
    engine::Handle<engine::ui::Image> _image;
};

} // namespace Tamblor::Code::UI::Components
