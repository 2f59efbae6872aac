#pragma once
#include "engine/core/Math.h"
#include "engine/render/Types.h"

#include <memory>
#include <string>

namespace engine::render {

class Texture;

/// A region of a texture drawn as one picture. The pivot is the point that sits on the node's position,
/// in fractions of the region measured from its bottom-left corner.
struct Sprite {
    std::shared_ptr<Texture> texture;
    RectI region;
    Vec2 pivot{0.5f, 0.5f};
    /// Texture pixels per world unit; sets the sprite's size in the world.
    float pixelsPerUnit = 64.0f;
    std::string name;
    /// Every pixel is opaque: drawn without blending when not faded.
    bool opaque = false;

    bool IsValid() const { return texture && region.w > 0 && region.h > 0 && pixelsPerUnit > 0; }
    /// Size in world units at scale 1.
    Vec2 WorldSize() const {
        return pixelsPerUnit > 0 ? Vec2{region.w / pixelsPerUnit, region.h / pixelsPerUnit} : Vec2{};
    }
};

} // namespace engine::render
