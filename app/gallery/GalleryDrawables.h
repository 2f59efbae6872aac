#pragma once
#include "engine/render/Drawable.h"
#include "engine/render/Types.h"

#include <string>

/// A unit square outline with a dot at its centre, turned and scaled with its node: enough to see a
/// node's world pose on a gallery page.
class GalleryShape final : public engine::render::Drawable {
public:
    explicit GalleryShape(engine::render::Color color) : _color(color) {}
    void Draw(engine::render::Renderer& renderer, const engine::render::Camera& camera) const override;

private:
    engine::render::Color _color;
};

/// The page's name and what to look at, across the top of the view.
class GalleryCaption final : public engine::render::Drawable {
public:
    GalleryCaption(std::string title, std::string description)
        : _title(std::move(title)), _description(std::move(description)) {
        SetSortingOrder(1000);
    }
    void Draw(engine::render::Renderer& renderer, const engine::render::Camera& camera) const override;

private:
    std::string _title;
    std::string _description;
};

/// A short text centred on its node's world position, kept upright: names things on a page.
class GalleryLabel final : public engine::render::Drawable {
public:
    explicit GalleryLabel(std::string text, float worldHeight = 0.35f)
        : _text(std::move(text)), _worldHeight(worldHeight) {
        SetSortingOrder(900);
    }
    void Draw(engine::render::Renderer& renderer, const engine::render::Camera& camera) const override;

private:
    std::string _text;
    float _worldHeight;
};
