/*
 * Fits a canvas to the screen and lays out the tree below it from the top down, each parent's
 * rectangle being settled before its children use it. A canvas is registered with the UI system
 * while it is enabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/World.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void LayoutChildren(Node& node, const UiRect& rect) {
    // The grid goes first, so that its arrangement is in place when the loop lays out the
    // children.
    if (GridLayoutGroup* grid = node.GetComponent<GridLayoutGroup>()) grid->Arrange();
    for (auto& child : node.Children()) {
        if (!child->IsActiveSelf()) continue;
        if (RectTransform* rt = child->GetComponent<RectTransform>()) {
            // A nested canvas is an ordinary rectangle here.
            if (SafeArea* safe = child->GetComponent<SafeArea>()) safe->ApplyAnchors();
            rt->Layout(rect);
            LayoutChildren(*child, rt->Rect());
        } else {
            // A plain node passes its parent's rectangle on, moved into its own space.
            Vec3 p = child->LocalPosition();
            // With a parent rectangle at x = 0 and a node at x = 30, the children get x = -30.
            // Only the position is taken out, not rotation or scale.
            LayoutChildren(*child, {rect.x - p.x, rect.y - p.y, rect.w, rect.h});
        }
    }
}

void Canvas::OnCreated() {
    if (!GetComponent<RectTransform>()) GetNode().AddComponent<RectTransform>();
}

void Canvas::OnEnabled() {
    if (UiSystem* ui = GetWorld().GetSystem<UiSystem>()) ui->Register(*this);
}

void Canvas::OnDisabled() {
    if (UiSystem* ui = GetWorld().GetSystem<UiSystem>()) ui->Unregister(*this);
}

void Canvas::Layout(Vec2 screen, render::RectF safeArea) {
    // At least one pixel, since a zero size would break the logarithms and divisions below.
    _screenPixels = {std::max(1.0f, screen.x), std::max(1.0f, screen.y)};
    _safeArea = safeArea.w > 0 && safeArea.h > 0 ? safeArea : render::RectF{0, 0, _screenPixels.x, _screenPixels.y};
    Vec2 ref{std::max(1.0f, referenceResolution.x), std::max(1.0f, referenceResolution.y)};
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // For 3840x1080 against 1920x1080 the logarithms are 1 and 0; a match of 0.5 gives 2^0.5, a
    // scale of about 1.41.
    float logW = std::log2(_screenPixels.x / ref.x), logH = std::log2(_screenPixels.y / ref.y);
    _scale = std::exp2(Lerp(logW, logH, match));
    _size = {_screenPixels.x / _scale, _screenPixels.y / _scale};
    Node& n = GetNode();
    n.SetPosition({0, 0, n.Position().z});
    n.SetRotation(0);
    n.SetLocalScale({_scale, _scale, 1});
    if (auto* rt = GetComponent<RectTransform>()) {
        rt->SetRect({0, 0, _size.x, _size.y});
        LayoutChildren(n, rt->Rect());
    }
}

} // namespace engine::ui
