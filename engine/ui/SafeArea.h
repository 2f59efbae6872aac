#pragma once
#include "engine/core/Component.h"

namespace engine::ui {

/// Keeps its rectangle inside the screen's safe area (away from notches and rounded corners):
/// the layout pass sets its anchors to the safe area of its canvas.
class SafeArea : public Component {
public:
    /// Called by the layout pass before this node is laid out.
    void ApplyAnchors();
};

} // namespace engine::ui
