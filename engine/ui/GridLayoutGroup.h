#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

/// Places the active rect children of its node in rows of `columns` cells, left to right and top to
/// bottom, the whole grid centred in the node's rectangle. Children made or removed at run time take
/// their places in the next layout pass; their own anchors, sizes and positions are overwritten.
class GridLayoutGroup : public Component {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int columns = 4;

    /// Called by the layout pass before the children are laid out.
    void Arrange();
};

} // namespace engine::ui
