/*
 * Turns each pointer sample into hook calls on nodes. A sample is raycast to a hit node, and the
 * press, click, drag and hover targets are each found by walking up from that hit to a node with a
 * live component of the matching handler interface. The first three are chosen at pointer down and
 * held as handles until the release or until a drag takes the press over, so samples must be
 * processed in the order they happened.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Component.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {

bool Usable(const Node* n) { return n && n->IsActiveInHierarchy() && !n->IsDestroying(); }

template <class H> bool HasHandler(const Node& n) {
    for (auto& c : n.Components())
        if (c->IsActiveAndEnabled() && !c->IsDestroying() && dynamic_cast<H*>(c.get())) return true;
    return false;
}

/// The nearest node from `from` upwards with a live component interested in H.
template <class H> Node* FindTarget(Node* from) {
    for (Node* n = from; n; n = n->Parent())
        if (Usable(n) && HasHandler<H>(*n)) return n;
    return nullptr;
}

// Receivers are gathered as handles before the first call, because a hook may destroy the node or
// its components, or change the component list being walked. Each one is checked again just before
// its own call, so a component disabled by an earlier hook is skipped.
template <class H> void Send(Node* target, void (Component::*hook)(const PointerEvent&), const PointerEvent& e) {
    if (!Usable(target)) return;
    Handle<Node> keep(target);
    std::vector<Handle<Component>> receivers;
    for (auto& c : target->Components())
        if (dynamic_cast<H*>(c.get())) receivers.emplace_back(c.get());
    for (auto& h : receivers) {
        Component* c = h.Get();
        if (!keep || !c || !c->IsActiveAndEnabled() || c->IsDestroying()) continue;
        (c->*hook)(e);
    }
}

Node* FindHoverTarget(Node* from) {
    for (Node* n = from; n; n = n->Parent())
        if (Usable(n) && (HasHandler<PointerEnterHandler>(*n) || HasHandler<PointerExitHandler>(*n))) return n;
    return nullptr;
}

} // namespace

void EventSystem::Process(const std::vector<input::PointerSample>& samples) {
    for (auto& s : samples) Process(s);
}

// Compares resolved targets, not raw hits: moving between two plain children of one hoverable
// parent sends nothing. A null hit ends the current hover.
void EventSystem::Hover(Node* hit, const PointerEvent& e) {
    Node* target = FindHoverTarget(hit);
    Node* old = _hover.Get();
    if (target == old) return;
    _hover = target;
    if (old) Send<PointerExitHandler>(old, &Component::OnPointerExit, e);
    if (target) Send<PointerEnterHandler>(target, &Component::OnPointerEnter, e);
}

void EventSystem::Process(const input::PointerSample& s) {
    using Kind = input::PointerSample::Kind;
    Node* hit = _ui.RaycastForEvents(s.position);
    _over = hit;
    PointerEvent e;
    e.position = s.position;
    e.isTouch = s.isTouch;
    e.hit = hit;
    e.delta = s.position - _lastPosition;
    e.pressPosition = _pressPosition;
    e.pressTarget = _press.Get();
    e.dragging = _dragging;

    switch (s.kind) {
    case Kind::Down: {
        _down = true;
        _dragging = false;
        _pressPosition = e.pressPosition = s.position;
        // A touch may land far from the previous sample, and that jump is not a movement.
        e.delta = {};
        Hover(hit, e);
        // The three targets may differ. Pressing a button inside a draggable panel can give the
        // button for press and click, and the panel for drag.
        _press = FindTarget<PointerDownHandler>(hit);
        _click = FindTarget<PointerClickHandler>(hit);
        _drag = FindTarget<DragHandler>(hit);
        e.pressTarget = _press.Get();
        if (_press) Send<PointerDownHandler>(_press.Get(), &Component::OnPointerDown, e);
        break;
    }
    case Kind::Move: {
        if (!s.isTouch || _down) Hover(hit, e);
        if (!_down) break;
        // Distance is measured from the press position, so slow movement adds up: a press at (100,
        // 100) that reaches (106, 108) has moved exactly 10 and starts the drag.
        if (!_dragging && _drag && (s.position - _pressPosition).Length() >= DRAG_THRESHOLD) {
            _dragging = e.dragging = true;
            if (_press && _press.Get() != _drag.Get()) {
                // The drag takes the press over: the press target is released and will not be clicked.
                Send<PointerUpHandler>(_press.Get(), &Component::OnPointerUp, e);
                _press.Reset();
                _click.Reset();
                e.pressTarget = nullptr;
            }
            Send<DragHandler>(_drag.Get(), &Component::OnBeginDrag, e);
        }
        // The sample that starts a drag also sends OnDrag, right after OnBeginDrag.
        if (_dragging && _drag) Send<DragHandler>(_drag.Get(), &Component::OnDrag, e);
        break;
    }
    case Kind::Up: {
        if (!_down) break;
        _down = false;
        // The event still carries the dragging flag from before the release, so the up and click
        // hooks can tell that a drag ran.
        if (_press) Send<PointerUpHandler>(_press.Get(), &Component::OnPointerUp, e);
        // The release is resolved upwards again, so ending on another plain child of the same
        // button still clicks. Testing _click first keeps two null targets from matching.
        if (_click && FindTarget<PointerClickHandler>(hit) == _click.Get())
            Send<PointerClickHandler>(_click.Get(), &Component::OnPointerClick, e);
        if (_dragging && _drag) Send<DragHandler>(_drag.Get(), &Component::OnEndDrag, e);
        _dragging = false;
        _press.Reset();
        _click.Reset();
        _drag.Reset();
        // A lifted finger hovers nothing.
        if (s.isTouch) Hover(nullptr, e);
        break;
    }
    }
    // Ignored moves and releases reach this too, so the next delta spans one sample only.
    _lastPosition = s.position;
}

} // namespace engine::ui
