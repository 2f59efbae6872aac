#include "engine/ui/SafeArea.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {

void SafeArea::ApplyAnchors() {
    RectTransform* rt = GetComponent<RectTransform>();
    const Canvas* canvas = GetNode().Parent() ? GetNode().Parent()->GetComponentInParent<Canvas>() : nullptr;
    if (!rt || !canvas) return;
    render::RectF safe = canvas->SafeArea();
    Vec2 screen = canvas->ScreenPixels();
    // The safe area is in screen pixels (y down); anchors are fractions with y up.
    rt->anchorMin = {std::clamp(safe.x / screen.x, 0.0f, 1.0f),
                     std::clamp(1.0f - (safe.y + safe.h) / screen.y, 0.0f, 1.0f)};
    rt->anchorMax = {std::clamp((safe.x + safe.w) / screen.x, 0.0f, 1.0f),
                     std::clamp(1.0f - safe.y / screen.y, 0.0f, 1.0f)};
    rt->anchoredPosition = {};
    rt->sizeDelta = {};
}

} // namespace engine::ui
