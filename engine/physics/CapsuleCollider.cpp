/*
 * Builds a capsule from up to three shapes: a circle at each end and a box between them. All of
 * them are sized from the width across the chosen direction.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {

bool CapsuleCollider::BuildShapes(std::vector<ShapeDesc>& out, std::string& error) const {
    if (!std::isfinite(_size.x) || !std::isfinite(_size.y) || _size.x < 0.01f || _size.y < 0.01f)
        return error = "size must be at least 0.01 on both axes", false;
    const bool vertical = _direction == CapsuleDirection::Vertical;
    const float across = vertical ? _size.x : _size.y, along = vertical ? _size.y : _size.x;
    const float r = across * 0.5f;
    // The default size (0.5, 1), vertical, gives r = 0.25 and half = 0.25: circles at y +0.25 and
    // -0.25 around a 0.5 by 0.5 box. The clamp stops a length shorter than the width from going
    // negative.
    const float half = std::max(0.0f, along * 0.5f - r); // centre to each cap centre
    const Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0}, side = vertical ? Vec2{1, 0} : Vec2{0, 1};
    const Vec2 o = Offset();
    ShapeDesc cap;
    cap.kind = ShapeDesc::Kind::Circle;
    cap.radius = r;
    cap.center = o + axis * half;
    out.push_back(cap);
    if (half < 0.005f) return true; // as long as wide: one circle
    cap.center = o - axis * half;
    out.push_back(cap);
    ShapeDesc mid;
    mid.kind = ShapeDesc::Kind::Polygon;
    // Winding is counter-clockwise when vertical and clockwise when horizontal; ValidateShape
    // accepts both.
    mid.points = {o - axis * half - side * r, o - axis * half + side * r, o + axis * half + side * r,
                  o + axis * half - side * r};
    out.push_back(std::move(mid));
    return true;
}

} // namespace engine::physics
