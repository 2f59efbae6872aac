#pragma once
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

/// A sprite stretched over the rectangle, tinted by the colour; without a sprite, a filled rectangle.
class Image : public Graphic {
public:
    render::Sprite sprite;

    void Draw(render::Renderer& renderer, const Canvas& canvas, float alpha) const override;
};

} // namespace engine::ui
