/*
 * Checks the box size and emits one four-point polygon around the offset; a size of (2, 1) at
 * offset zero gives corners from (-1, -0.5) to (1, 0.5), counter-clockwise.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace engine::physics {

bool BoxCollider::BuildShapes(std::vector<ShapeDesc>& out, std::string& error) const {
    if (!std::isfinite(_size.x) || !std::isfinite(_size.y) || _size.x < 0.01f || _size.y < 0.01f)
        return error = "size must be at least 0.01 on both axes", false;
    const Vec2 h = _size * 0.5f, o = Offset();
    ShapeDesc s;
    s.kind = ShapeDesc::Kind::Polygon;
    s.points = {o + Vec2{-h.x, -h.y}, o + Vec2{h.x, -h.y}, o + Vec2{h.x, h.y}, o + Vec2{-h.x, h.y}};
    out.push_back(std::move(s));
    return true;
}

} // namespace engine::physics
