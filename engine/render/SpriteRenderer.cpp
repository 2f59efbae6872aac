#include "engine/render/SpriteRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace engine::render {

bool SpriteRenderer::ComputeQuad(const Camera& camera, DrawQuad& quad) const {
    if (!_sprite.IsValid() || _color.a == 0) return false;
    const Node& node = GetNode();
    Vec3 scale = node.LossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    Vec2 size = _sprite.WorldSize();
    float w = size.x * std::fabs(scale.x), h = size.y * std::fabs(scale.y);
    float sx = scale.x < 0 ? -1.0f : 1.0f, sy = scale.y < 0 ? -1.0f : 1.0f;
    if (_flipX) sx = -sx;
    if (_flipY) sy = -sy;
    // Centre of the picture relative to the pivot, mirrored with the picture, then turned with the node.
    Vec2 offset{(0.5f - _sprite.pivot.x) * w * sx, (0.5f - _sprite.pivot.y) * h * sy};
    float rotation = node.Rotation();
    Vec2 centre = node.Position().XY() + offset.Rotated(rotation);
    float ppu = camera.PixelsPerUnit();
    Vec2 screen = camera.WorldToScreen(centre);
    float pw = w * ppu, ph = h * ppu;
    // Cull against the viewport with the quad's bounding circle.
    RectF vp = camera.Viewport();
    float radius = 0.5f * std::sqrt(pw * pw + ph * ph);
    if (screen.x + radius < vp.x || screen.x - radius > vp.x + vp.w || screen.y + radius < vp.y ||
        screen.y - radius > vp.y + vp.h)
        return false;
    quad.source = _sprite.region;
    quad.dest = {screen.x - pw * 0.5f, screen.y - ph * 0.5f, pw, ph};
    quad.angleDegrees = -rotation; // counter-clockwise in the world is clockwise on a y-down screen
    quad.flipX = sx < 0;
    quad.flipY = sy < 0;
    quad.tint = _color;
    quad.opaque = _sprite.opaque;
    return true;
}

void SpriteRenderer::Draw(Renderer& renderer, const Camera& camera) const {
    DrawQuad quad;
    if (ComputeQuad(camera, quad)) renderer.Draw(*_sprite.texture, quad);
}

bool SpriteRenderer::CoversView(const Camera& camera) const {
    DrawQuad quad;
    if (!_sprite.opaque || _color.a != 255 || !ComputeQuad(camera, quad) || std::fmod(quad.angleDegrees, 360.0f) != 0)
        return false;
    // Whole pixels as they are drawn, a pixel in from each edge for rounding.
    const RectF vp = camera.Viewport();
    return quad.dest.x <= vp.x - 1 && quad.dest.y <= vp.y - 1 && quad.dest.x + quad.dest.w >= vp.x + vp.w + 1 &&
           quad.dest.y + quad.dest.h >= vp.y + vp.h + 1;
}

} // namespace engine::render
