#pragma once
#include "engine/render/Types.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine::ui {

/// A text label: lines split at '\n', centred vertically in the rectangle, aligned horizontally.
/// Font size is in canvas units. It is not a raycast target unless asked.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 48;
    render::TextAlign alignment = render::TextAlign::Center;

    void Draw(render::Renderer& renderer, const Canvas& canvas, float alpha) const override;
};

} // namespace engine::ui
