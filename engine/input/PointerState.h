#pragma once
#include "engine/core/Math.h"

namespace engine::input {

/// The primary pointer: the primary touch while a finger is down, else the mouse (left button).
/// Positions are output pixels, origin top-left, y down.
struct PointerState {
    Vec2 position{};
    Vec2 pressPosition{}; // where the current (or last) press began
    bool isDown = false;
    bool wentDownThisFrame = false;
    bool wentUpThisFrame = false;
    bool isTouch = false;
    bool present = false; // some pointer has reported a position
};

/// One change of the primary pointer, in the order it happened within the frame.
struct PointerSample {
    enum class Kind { Down, Move, Up } kind = Kind::Move;
    Vec2 position{};
    bool isTouch = false;
};

} // namespace engine::input
