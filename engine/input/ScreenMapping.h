#pragma once
#include "engine/core/Math.h"

namespace engine::input {

/// Maps SDL window coordinates (points, origin top-left, y down) to the screen pixels the game uses
/// (origin bottom-left, y up, like world space).
struct ScreenMapping {
    int pixelWidth = 1920;
    int pixelHeight = 1080;
    float pixelsPerPoint = 1;

    Vec2 FromWindow(float x, float y) const {
        return {x * pixelsPerPoint, float(pixelHeight) - y * pixelsPerPoint};
    }
    /// Touch events carry coordinates normalised to the window.
    Vec2 FromNormalised(float x, float y) const {
        return {x * float(pixelWidth), (1.0f - y) * float(pixelHeight)};
    }
};

} // namespace engine::input
