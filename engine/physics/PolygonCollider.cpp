#include "engine/physics/PolygonCollider.h"

#include <cmath>

namespace engine::physics {

bool PolygonCollider::BuildShapes(std::vector<ShapeDesc>& out, std::string& /*error*/) const {
    ShapeDesc s;
    s.kind = ShapeDesc::Kind::Polygon;
    for (Vec2 p : _points) s.points.push_back(p + Offset());
    out.push_back(std::move(s)); // checked by the bridge: 3-8 points, finite, convex
    return true;
}

} // namespace engine::physics
