/*
 * Draws a tile map cell by cell, skipping cells without a usable sprite or outside the viewport.
 * Node scale and camera zoom give one screen size for all cells, so only the position and picture
 * change in the loop. A straight map is drawn from rectangles, a turned one from grid corners.
 */
#include "engine/render/TileMapRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <array>
#include <cmath>

namespace engine::render {

void TileMapRenderer::Draw(Renderer& renderer, const Camera& camera) const {
    if (_cells.empty() || _tiles.empty()) return;
    const Node& node = GetNode();
    Vec3 scale = node.LossyScale();
    float ppu = camera.PixelsPerUnit();
    float angle = -node.Rotation();
    const float rest = std::fmod(std::fabs(angle), 360.0f);
    // Angles within a hundredth of a degree of a whole turn count as straight, such as 720 or
    // 359.995.
    const bool turned = rest > 0.01f && rest < 359.99f;
    float pw = _cellSize * std::fabs(scale.x) * ppu, ph = _cellSize * std::fabs(scale.y) * ppu;
    RectF vp = camera.Viewport();
    // Half the cell's diagonal, so the culling circle holds the cell at whatever angle it is
    // turned.
    float radius = 0.5f * std::sqrt(pw * pw + ph * ph);
    // Turned cells are drawn from the corners of the grid itself: neighbours share them exactly, so
    // they meet without seams.
    auto corner = [&](int column, int row) {
        return camera.WorldToScreen(node.TransformPoint({column * _cellSize, row * _cellSize}));
    };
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
        // Row + 1 is the upper edge because world y points up. The reused quad never carries stale
        // corners, as turned is the same for the whole map.
        if (turned)
            quad.corners = std::array<Vec2, 4>{corner(c.column, c.row + 1), corner(c.column + 1, c.row + 1),
                                               corner(c.column + 1, c.row), corner(c.column, c.row)};
        renderer.Draw(*s.texture, quad);
    }
}

} // namespace engine::render
