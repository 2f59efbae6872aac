/*
 * Converts between world units and output pixels through a letterboxed viewport. The viewport is
 * worked out afresh from output size and aspect on each use, so the conversions follow any setter
 * at once. Frame is the exception: it stores a view height computed from the current viewport, so
 * output size and aspect should be set before it.
 */
#include "engine/render/Camera.h"

#include <algorithm>

namespace engine::render {

void Camera::SetViewHeight(float height) {
    // The height is a divisor in the conversions, so tiny, negative or non-finite values leave the
    // old one in place.
    if (height > 1e-4f && std::isfinite(height)) _viewHeight = height;
}

void Camera::SetOutputSize(int width, int height) {
    _outputWidth = std::max(1, width);
    _outputHeight = std::max(1, height);
}

void Camera::Frame(const RectF& r) {
    if (!(r.w > 0 && r.h > 0)) return;
    _center = {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    RectF vp = Viewport();
    float aspect = vp.w / vp.h;
    // For a 10 x 4 rectangle and aspect 2, the width needs 10 / 2 = 5 units of height, so 5 wins
    // over 4.
    SetViewHeight(std::max(r.h, r.w / aspect));
}

RectF Camera::Viewport() const {
    float ow = static_cast<float>(_outputWidth), oh = static_cast<float>(_outputHeight);
    if (_aspect <= 0) return {0, 0, ow, oh};
    // Tries the full width first. Aspect 2 on 1000 x 1000 gives 1000 x 500 at y 250; on 2000 x 500
    // the height of 1000 is too much, giving 1000 x 500 at x 500.
    float w = ow, h = ow / _aspect;
    if (h > oh) {
        h = oh;
        w = oh * _aspect;
    }
    return {(ow - w) * 0.5f, (oh - h) * 0.5f, w, h};
}

float Camera::PixelsPerUnit() const { return Viewport().h / _viewHeight; }

Vec2 Camera::WorldToScreen(Vec2 world) const {
    RectF vp = Viewport();
    float ppu = vp.h / _viewHeight;
    return {vp.x + vp.w * 0.5f + (world.x - _center.x) * ppu, vp.y + vp.h * 0.5f - (world.y - _center.y) * ppu};
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    RectF vp = Viewport();
    float ppu = vp.h / _viewHeight;
    return {_center.x + (screen.x - vp.x - vp.w * 0.5f) / ppu, _center.y - (screen.y - vp.y - vp.h * 0.5f) / ppu};
}

RectF Camera::VisibleWorldRect() const {
    RectF vp = Viewport();
    float w = _viewHeight * vp.w / vp.h;
    return {_center.x - w * 0.5f, _center.y - _viewHeight * 0.5f, w, _viewHeight};
}

RectF Camera::OutputWorldRect() const {
    const float ppu = PixelsPerUnit();
    if (ppu <= 0) return VisibleWorldRect();
    const Vec2 topLeft = ScreenToWorld({0, 0});
    const float w = static_cast<float>(_outputWidth) / ppu, h = static_cast<float>(_outputHeight) / ppu;
    return {topLeft.x, topLeft.y - h, w, h};
}

} // namespace engine::render
