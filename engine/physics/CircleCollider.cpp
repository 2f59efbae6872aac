/*
 * Rejects a radius that is zero, negative or not finite, and otherwise emits a single circle
 * centred on the offset.
 */
#include "engine/physics/CircleCollider.h"

#include <cmath>

namespace engine::physics {

bool CircleCollider::BuildShapes(std::vector<ShapeDesc>& out, std::string& error) const {
    if (!std::isfinite(_radius) || _radius <= 0) return error = "radius must be positive", false;
    ShapeDesc s;
    s.kind = ShapeDesc::Kind::Circle;
    s.center = Offset();
    s.radius = _radius;
    out.push_back(std::move(s));
    return true;
}

} // namespace engine::physics
