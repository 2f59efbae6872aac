/*
 * Reads, writes and animates a node's position through one pair of functions that choose between
 * the RectTransform and the node itself. Both tweens use that pair in their getter and setter, so
 * the choice is made afresh at each call. They hold the node by handle and do nothing to it once
 * it is gone.
 */
#include "Code/UI/Components/UiTweens.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"

namespace Tamblor::Code::UI::Components {

engine::Vec2 UiLocalPosition(const engine::Node& node) {
    if (const auto* rect = node.GetComponent<engine::ui::RectTransform>()) return rect->anchoredPosition;
    const engine::Vec3 p = node.LocalPosition();
    return {p.x, p.y};
}

void SetUiLocalPosition(engine::Node& node, engine::Vec2 position) {
    if (auto* rect = node.GetComponent<engine::ui::RectTransform>()) {
        rect->anchoredPosition = position;
        return;
    }
    // The given position has no depth, so the node's own z is carried over.
    node.SetLocalPosition({position.x, position.y, node.LocalPosition().z});
}

engine::tween::TweenHandle MoveUiLocal(engine::Node& node, engine::Vec2 to, float duration) {
    engine::Handle<engine::Node> target(&node);
    return engine::tween::Tweens(node.GetWorld())
        .To([target] { return target ? UiLocalPosition(*target.Get()) : engine::Vec2{}; },
            [target](engine::Vec2 p) {
                if (engine::Node* n = target.Get()) SetUiLocalPosition(*n, p);
            },
            to, duration)
        .SetTarget(node);
}

engine::tween::TweenHandle MoveUiLocalY(engine::Node& node, float to, float duration) {
    engine::Handle<engine::Node> target(&node);
    return engine::tween::Tweens(node.GetWorld())
        .To([target] { return target ? UiLocalPosition(*target.Get()).y : 0.0f; },
            [target](float y) {
                // x is read again at every step; writing back a remembered x would undo any
                // sideways move made while this tween runs.
                if (engine::Node* n = target.Get()) SetUiLocalPosition(*n, {UiLocalPosition(*n).x, y});
            },
            to, duration)
        .SetTarget(node);
}

} // namespace Tamblor::Code::UI::Components
