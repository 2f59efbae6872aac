#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

/// A rectangle in local UI units (y up). x, y is the bottom-left corner.
struct UiRect {
    float x = 0, y = 0, w = 0, h = 0;
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + w, y + h}; }
    Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    bool operator==(const UiRect&) const = default;
};

/// Places its node inside the parent's rectangle. The anchors are fractions of the parent's rectangle;
/// when they coincide the size is sizeDelta, when they differ the rectangle stretches with the parent
/// and sizeDelta is added. The pivot (fractions of this rectangle) sits on the anchor point moved by
/// anchoredPosition, and is the node's local origin, so rotation and scale turn about it.
/// The layout pass of the UI system writes the node's local position; rotation and scale stay the node's.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    /// This node's rectangle in its own local space (pivot at the origin), from the last layout.
    UiRect Rect() const { return _rect; }
    Vec2 Size() const { return {_rect.w, _rect.h}; }
    /// Lays this node out in the parent's rectangle (given in the parent's local space) and sets the
    /// node's local position.
    void Layout(const UiRect& parentRect);
    /// Sets the rectangle directly (canvases and tests); the node's position is left alone.
    void SetRect(const UiRect& rect) { _rect = rect; }

    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    /// Stretches over the whole parent.
    void Stretch() {
        SetAnchors({0, 0}, {1, 1});
        sizeDelta = {};
        anchoredPosition = {};
    }

private:
    UiRect _rect{-50, -50, 100, 100};
};

} // namespace engine::ui
