#include "engine/ui/RectTransform.h"

namespace engine::ui {

void RectTransform::Layout(const UiRect& parent) {
    Vec2 pMin = parent.Min();
    Vec2 pSize{parent.w, parent.h};
    Vec2 aMin{pMin.x + anchorMin.x * pSize.x, pMin.y + anchorMin.y * pSize.y};
    Vec2 aMax{pMin.x + anchorMax.x * pSize.x, pMin.y + anchorMax.y * pSize.y};
    Vec2 size{aMax.x - aMin.x + sizeDelta.x, aMax.y - aMin.y + sizeDelta.y};
    // The pivot point of the anchor rectangle, moved by anchoredPosition, becomes the local origin.
    Vec2 origin{Lerp(aMin.x, aMax.x, pivot.x) + anchoredPosition.x, Lerp(aMin.y, aMax.y, pivot.y) + anchoredPosition.y};
    _rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    Vec3 lp = GetNode().LocalPosition();
    if (lp.x != origin.x || lp.y != origin.y) GetNode().SetLocalPosition({origin.x, origin.y, lp.z});
}

} // namespace engine::ui
