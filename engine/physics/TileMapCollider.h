#pragma once
#include "engine/physics/Collider.h"

namespace engine::physics {

/// Static level geometry made of closed outlines (node frame, solid on the left of each edge, so
/// counter-clockwise around solid ground and clockwise around a hole). Outlines are smooth chains:
/// a body sliding along them does not catch on the seams between tiles.
class TileMapCollider final : public Collider {
public:
    TileMapCollider() = default;
    explicit TileMapCollider(std::vector<std::vector<Vec2>> outlines) : _outlines(std::move(outlines)) {}
    const std::vector<std::vector<Vec2>>& Outlines() const { return _outlines; }
    void SetOutlines(std::vector<std::vector<Vec2>> outlines) {
        _outlines = std::move(outlines);
        Rebuild();
    }

protected:
    bool BuildShapes(std::vector<ShapeDesc>& out, std::string& error) const override;
    const char* TypeName() const override { return "TileMapCollider"; }

private:
    std::vector<std::vector<Vec2>> _outlines;
};

} // namespace engine::physics
