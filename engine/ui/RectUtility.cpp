#include "engine/ui/RectUtility.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
const Canvas* RootCanvas(const Node& node) {
    const Canvas* found = nullptr;
    for (const Node* n = &node; n; n = n->Parent())
        if (const Canvas* c = n->GetComponent<Canvas>()) found = c;
    return found;
}
} // namespace

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screen, Vec3& world) {
    const Canvas* canvas = RootCanvas(rect.GetNode());
    if (!canvas) return false;
    // UI space is parallel to the screen, so the projection keeps x and y and takes the rectangle's depth.
    world = Vec3(canvas->ScreenToUi(screen), rect.GetNode().Position().z);
    return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, Vec2& local) {
    Vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, world)) return false;
    local = rect.GetNode().InverseTransformPoint(world.XY());
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen) {
    Vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, local) && rect.Rect().Contains(local);
}

} // namespace engine::ui
