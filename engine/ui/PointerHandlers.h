#pragma once

namespace engine::ui {

// A component receives a pointer hook from the event system only if it derives from the matching
// interface below; the hook itself is the Component override (OnPointerDown, ...). Events go to the
// nearest node, from the hit upwards, that has a component interested in them, and to every
// interested component on that node.
struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
};
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
};
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
};
struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
};
struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
};
struct DragHandler {
    virtual ~DragHandler() = default;
};

} // namespace engine::ui
