#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/input/PointerState.h"

#include <vector>

namespace engine::ui {

class UiSystem;

/// Turns the primary pointer's samples into pointer hooks on the topmost UI target:
///   down -> OnPointerDown on the press target; up -> OnPointerUp on it, then OnPointerClick if the
///   pointer is released over the same click target it went down on, then OnEndDrag if a drag ran;
///   moving a pressed pointer DRAG_THRESHOLD pixels begins a drag (OnBeginDrag, then OnDrag per move);
///   the hovered target gets OnPointerEnter / OnPointerExit (a touch hovers only while it is down).
/// A drag that starts on a node other than the press target releases the press: no click follows.
class EventSystem {
public:
    static constexpr float DRAG_THRESHOLD = 10.0f;

    explicit EventSystem(UiSystem& ui) : _ui(ui) {}

    void Process(const std::vector<input::PointerSample>& samples);
    void Process(const input::PointerSample& sample);
    /// The node under the pointer after the last sample (a UI target or a world node), or null.
    Node* PointerOver() const { return _over.Get(); }
    bool IsDragging() const { return _dragging; }

private:
    void Hover(Node* hit, const struct PointerEvent& e);
    UiSystem& _ui;
    Handle<Node> _over;
    Handle<Node> _hover;
    Handle<Node> _press;
    Handle<Node> _click;
    Handle<Node> _drag;
    bool _down = false;
    bool _dragging = false;
    Vec2 _pressPosition{};
    Vec2 _lastPosition{};
};

} // namespace engine::ui
