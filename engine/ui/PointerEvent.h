#pragma once
#include "engine/core/Math.h"

namespace engine {
class Node;
}

namespace engine::ui {

/// What a pointer hook receives. Positions are output pixels (origin top-left, y down), like the
/// input system's pointer. The node pointers are valid for the duration of the call only.
struct PointerEvent {
    Vec2 position{};
    Vec2 pressPosition{};
    /// Movement since the previous pointer event of this press (drags).
    Vec2 delta{};
    bool isTouch = false;
    bool dragging = false;
    /// The topmost raycast target under the pointer, or null.
    Node* hit = nullptr;
    /// The node that received the pointer down of the current press, or null.
    Node* pressTarget = nullptr;
};

} // namespace engine::ui
