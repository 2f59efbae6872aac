/*
 * Supplies the geometry and colour steps shared by drawn graphics. Hit tests bring the point into
 * the node's local space, while drawing goes the other way, from the local rectangle to a pixel
 * box and an angle.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

bool Graphic::HitTest(Vec2 uiWorld) const {
    const RectTransform* rt = Rect();
    if (!rt) return false;
    // In local space the rectangle is axis-aligned, however the node is turned or scaled.
    Vec2 local = GetNode().InverseTransformPoint(uiWorld);
    UiRect r = rt->Rect();
    const RaycastPadding& p = raycastPadding;
    return local.x >= r.x + p.left && local.x <= r.x + r.w - p.right && local.y >= r.y + p.bottom &&
           local.y <= r.y + r.h - p.top;
}

bool Graphic::ScreenQuad(const Canvas& canvas, render::RectF& dest, float& angle) const {
    const RectTransform* rt = Rect();
    if (!rt) return false;
    UiRect r = rt->Rect();
    Vec3 scale = GetNode().LossyScale();
    // A mirrored node has a negative scale but still needs a positive size.
    float w = std::fabs(r.w * scale.x), h = std::fabs(r.h * scale.y);
    if (w <= 0 || h <= 0) return false;
    Vec2 center = canvas.UiToScreen(GetNode().TransformPoint(r.Center()));
    dest = {center.x - w * 0.5f, center.y - h * 0.5f, w, h};
    angle = -GetNode().Rotation(); // counter-clockwise in UI space is clockwise on a y-down screen
    return true;
}

render::Color Graphic::FinalColor(float alpha) const {
    // Adding 127 rounds to nearest, and a white tint (255) leaves the channel unchanged.
    auto mul = [](uint8_t a, uint8_t b) { return uint8_t((int(a) * int(b) + 127) / 255); };
    render::Color c{mul(color.r, _stateTint.r), mul(color.g, _stateTint.g), mul(color.b, _stateTint.b),
                    mul(color.a, _stateTint.a)};
    c.a = uint8_t(std::lround(float(c.a) * std::clamp(alpha, 0.0f, 1.0f)));
    return c;
}

} // namespace engine::ui
