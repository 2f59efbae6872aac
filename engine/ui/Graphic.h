#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Types.h"
#include "engine/ui/RectTransform.h"

namespace engine::render {
class Renderer;
struct RectF;
} // namespace engine::render

namespace engine::ui {

class Canvas;

/// Edges moved inwards from the rectangle for hit tests; negative values enlarge the hit area.
struct RaycastPadding {
    float left = 0, bottom = 0, right = 0, top = 0;
};

/// Something drawn on a canvas that the pointer can hit. Needs a RectTransform on its node.
class Graphic : public Component {
public:
    render::Color color = render::Color::White();
    bool raycastTarget = true;
    RaycastPadding raycastPadding;

    RectTransform* Rect() const { return GetComponent<RectTransform>(); }
    /// True if the UI world point lies in the rectangle minus the padding.
    bool HitTest(Vec2 uiWorldPoint) const;
    /// Multiplied into the colour by buttons (pressed, highlighted, disabled tints).
    void SetStateTint(render::Color tint) { _stateTint = tint; }
    render::Color StateTint() const { return _stateTint; }

    /// Draws in output pixels; alpha is the canvas groups' fade.
    virtual void Draw(render::Renderer& renderer, const Canvas& canvas, float alpha) const = 0;
    /// Whether drawing it now hides every pixel of the output (an opaque picture over all of it).
    virtual bool HidesOutput(const Canvas& /*canvas*/, float /*alpha*/, const render::RectF& /*output*/) const {
        return false;
    }

protected:
    /// The rectangle's screen quad: its box in output pixels (y down) and the clockwise screen angle.
    bool ScreenQuad(const Canvas& canvas, render::RectF& dest, float& angleDegrees) const;
    render::Color FinalColor(float alpha) const;

private:
    render::Color _stateTint = render::Color::White();
};

} // namespace engine::ui
