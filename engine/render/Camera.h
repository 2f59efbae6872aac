#pragma once
#include "engine/core/Math.h"
#include "engine/render/Types.h"

namespace engine::render {

/// Orthographic 2D camera. World y points up, screen y points down. The view keeps its aspect ratio on
/// any output: it is centred in the output with bars on the sides or at the top and bottom (letterbox).
class Camera {
public:
    /// Centre of the view in world units.
    Vec2 Center() const { return _center; }
    void SetCenter(Vec2 center) { _center = center; }
    /// World units visible from the bottom to the top of the view (twice Unity's orthographic size).
    float ViewHeight() const { return _viewHeight; }
    void SetViewHeight(float height);
    /// Width / height of the view; 0 means "whatever the output is" (no bars).
    float Aspect() const { return _aspect; }
    void SetAspect(float aspect) { _aspect = aspect > 0 ? aspect : 0; }
    /// Frames a world rectangle (x, y = bottom-left): it fits the view whole and is centred in it.
    void Frame(const RectF& worldRect);

    void SetOutputSize(int width, int height);
    int OutputWidth() const { return _outputWidth; }
    int OutputHeight() const { return _outputHeight; }

    /// The part of the output the view covers, in pixels (y down).
    RectF Viewport() const;
    /// Output pixels per world unit.
    float PixelsPerUnit() const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    /// The world rectangle the view shows (x, y = bottom-left).
    RectF VisibleWorldRect() const;
    /// The world rectangle the whole output shows, the letterbox bars included.
    RectF OutputWorldRect() const;

private:
    Vec2 _center{0, 0};
    float _viewHeight = 10;
    float _aspect = 16.0f / 9.0f;
    int _outputWidth = 1920;
    int _outputHeight = 1080;
};

} // namespace engine::render
