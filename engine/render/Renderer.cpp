/*
 * Holds the backend-independent geometry: DrawSprite turns a sprite into a quad for the virtual
 * Draw, and Corners works out where a turned quad lies.
 */
#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/render/Sprite.h"

namespace engine::render {

void Renderer::DrawSprite(const Sprite& sprite, const RectF& dest, Color tint, float angleDegrees) {
    if (!sprite.IsValid()) return;
    DrawQuad q;
    q.source = sprite.region;
    q.dest = dest;
    q.tint = tint;
    q.angleDegrees = angleDegrees;
    q.opaque = sprite.opaque;
    Draw(*sprite.texture, q);
}

std::array<Vec2, 4> DrawQuad::Corners() const {
    if (corners) return *corners;
    // Clockwise on screen about the centre of dest, as SDL_RenderCopyEx turns.
    const Vec2 centre{dest.x + dest.w * 0.5f, dest.y + dest.h * 0.5f};
    // With y pointing down this rotation is clockwise: at 90 degrees c is 0 and s is 1, so the
    // top-left offset (-hw, -hh) becomes (hh, -hw), the upper right.
    const float r = angleDegrees * DEG2RAD, c = std::cos(r), s = std::sin(r);
    const float hw = dest.w * 0.5f, hh = dest.h * 0.5f;
    const Vec2 offsets[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    std::array<Vec2, 4> at;
    for (size_t i = 0; i < 4; ++i)
        at[i] = {centre.x + offsets[i].x * c - offsets[i].y * s, centre.y + offsets[i].x * s + offsets[i].y * c};
    return at;
}

} // namespace engine::render
