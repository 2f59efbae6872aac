/*
 * Turns each outline into one closed chain shape, adding the collider's offset to every point, and
 * reports no error itself.
 */
#include "engine/physics/TileMapCollider.h"

#include <cmath>

namespace engine::physics {

bool TileMapCollider::BuildShapes(std::vector<ShapeDesc>& out, std::string& /*error*/) const {
    for (auto& outline : _outlines) {
        ShapeDesc s;
        s.kind = ShapeDesc::Kind::ChainLoop;
        for (Vec2 p : outline) s.points.push_back(p + Offset());
        out.push_back(std::move(s));
    }
    return true;
}

} // namespace engine::physics
