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
    // A picture framed exactly on the view (a backdrop of the view's size) covers it: within a hundredth
    // of a pixel, and in the whole pixels the software renderer cuts it to (it drops fractions).
    const RectF vp = camera.Viewport();
    const RectF& d = quad.dest;
    constexpr float SLACK = 0.01f;
    if (d.x > vp.x + SLACK || d.y > vp.y + SLACK || d.x + d.w < vp.x + vp.w - SLACK || d.y + d.h < vp.y + vp.h - SLACK)
        return false;
    const int x0 = static_cast<int>(d.x), y0 = static_cast<int>(d.y);
    return x0 <= static_cast<int>(std::floor(vp.x)) && y0 <= static_cast<int>(std::floor(vp.y)) &&
           x0 + static_cast<int>(d.w) >= static_cast<int>(std::ceil(vp.x + vp.w)) &&
           y0 + static_cast<int>(d.h) >= static_cast<int>(std::ceil(vp.y + vp.h));
}

} // namespace engine::render
