#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Types.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

/// The root of a UI tree, drawn over the world and scaled from a reference resolution to the screen.
/// The scale blends the width and height ratios (logarithmically) by matchWidthOrHeight: 0 keeps the
/// reference width, 1 the reference height. The canvas's node is placed so that UI world space is
/// output pixels with the origin at the bottom-left and y up; its rectangle is the screen in canvas
/// units. Needs a RectTransform on the same node (added if missing).
class Canvas : public Component {
public:
    static constexpr Vec2 DEFAULT_REFERENCE_RESOLUTION{1920, 1080};

    Vec2 referenceResolution = DEFAULT_REFERENCE_RESOLUTION;
    float matchWidthOrHeight = 0.5f;
    /// Canvases are drawn and hit in ascending order; equal orders keep creation order.
    int sortingOrder = 0;

    /// Screen pixels per canvas unit, from the last layout.
    float ScaleFactor() const { return _scale; }
    /// Size of the screen in canvas units, from the last layout.
    Vec2 Size() const { return _size; }
    /// Scales to the screen and lays the tree out (the UI system does this every frame). The safe area
    /// is in screen pixels (y down); empty means the whole screen.
    void Layout(Vec2 screenPixels, render::RectF safeArea = {});
    render::RectF SafeArea() const { return _safeArea; }
    /// Screen pixels (y down) to this canvas's world space and back.
    Vec2 ScreenToUi(Vec2 screen) const { return {screen.x, _screenPixels.y - screen.y}; }
    Vec2 UiToScreen(Vec2 ui) const { return {ui.x, _screenPixels.y - ui.y}; }
    Vec2 ScreenPixels() const { return _screenPixels; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    float _scale = 1;
    Vec2 _size = DEFAULT_REFERENCE_RESOLUTION;
    Vec2 _screenPixels = DEFAULT_REFERENCE_RESOLUTION;
    render::RectF _safeArea{0, 0, DEFAULT_REFERENCE_RESOLUTION.x, DEFAULT_REFERENCE_RESOLUTION.y};
};

/// Lays out the subtree below `node` inside `rect` (node's local space).
void LayoutChildren(Node& node, const UiRect& rect);

} // namespace engine::ui
