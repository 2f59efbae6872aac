#pragma once
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine::ui {

/// A sprite stretched over the rectangle, tinted by the colour; without a sprite, a filled rectangle.
/// Needs a RectTransform on its node.
class Image : public Graphic {
public:
    render::Sprite sprite;
    /// A sprite named in content; looked up through the UI system's sprite source when created.
    std::string spriteName;

    void OnCreated() override;
    void Draw(render::Renderer& renderer, const Canvas& canvas, float alpha) const override;
    bool HidesOutput(const Canvas& canvas, float alpha, const render::RectF& output) const override;
};

} // namespace engine::ui
