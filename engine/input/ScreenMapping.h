#pragma once
#include "engine/core/Math.h"

namespace engine::input {

/// Maps SDL window coordinates (points) to the output pixels the game and the renderer use
/// (origin top-left, y down).
struct ScreenMapping {
    int pixelWidth = 1920;
    int pixelHeight = 1080;
    float pixelsPerPoint = 1;

    Vec2 FromWindow(float x, float y) const { return {x * pixelsPerPoint, y * pixelsPerPoint}; }
    /// Touch events carry coordinates normalised to the window.
    Vec2 FromNormalised(float x, float y) const { return {x * float(pixelWidth), y * float(pixelHeight)}; }
};

} // namespace engine::input
