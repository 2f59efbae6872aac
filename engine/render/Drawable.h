#pragma once
#include "engine/core/Component.h"

namespace engine::render {

class Camera;
class Renderer;

/// Base of the components the render pass draws in the world. Lower sorting orders are drawn first;
/// equal orders keep hierarchy order.
class Drawable : public Component {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// Drawn over the whole output, the letterbox bars included (a backdrop), instead of only the view.
    bool FillsBars() const { return _fillsBars; }
    void SetFillsBars(bool fills) { _fillsBars = fills; }

    /// Called by the render pass for every active, enabled drawable.
    virtual void Draw(Renderer& renderer, const Camera& camera) const = 0;
    /// Whether drawing it covers the camera's whole viewport with opaque pixels (a backdrop), so what
    /// was there before need not be cleared.
    virtual bool CoversView(const Camera& /*camera*/) const { return false; }

protected:
    // Content sets it through the registered fields of the drawables.
    int _sortingOrder = 0;
    bool _fillsBars = false;
};

} // namespace engine::render
