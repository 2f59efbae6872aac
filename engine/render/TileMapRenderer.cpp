#include "engine/render/TileMapRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace engine::render {

void TileMapRenderer::Draw(Renderer& renderer, const Camera& camera) const {
    if (_cells.empty() || _tiles.empty()) return;
    const Node& node = GetNode();
    Vec3 scale = node.LossyScale();
    float ppu = camera.PixelsPerUnit();
    float angle = -node.Rotation();
    // Turned cells are drawn a little larger than they are so neighbours do not show hairline seams;
    // upright ones at their size, which keeps a 1:1 copy on the fast path.
    float overlap = std::fmod(std::fabs(angle), 90.0f) > 0.01f ? 1.0f : 0.0f;
    float pw = _cellSize * std::fabs(scale.x) * ppu + overlap, ph = _cellSize * std::fabs(scale.y) * ppu + overlap;
    RectF vp = camera.Viewport();
    float radius = 0.5f * std::sqrt(pw * pw + ph * ph);
    DrawQuad quad;
    quad.angleDegrees = angle;
    quad.tint = _color;
    for (const TileCell& c : _cells) {
        if (c.tile < 0 || static_cast<size_t>(c.tile) >= _tiles.size()) continue;
        const Sprite& s = _tiles[static_cast<size_t>(c.tile)];
        if (!s.IsValid()) continue;
        Vec2 local{(c.column + 0.5f) * _cellSize, (c.row + 0.5f) * _cellSize};
        Vec2 screen = camera.WorldToScreen(node.TransformPoint(local));
        if (screen.x + radius < vp.x || screen.x - radius > vp.x + vp.w || screen.y + radius < vp.y ||
            screen.y - radius > vp.y + vp.h)
            continue;
        quad.source = s.region;
        quad.opaque = s.opaque;
        quad.dest = {screen.x - pw * 0.5f, screen.y - ph * 0.5f, pw, ph};
        renderer.Draw(*s.texture, quad);
    }
}

} // namespace engine::render
