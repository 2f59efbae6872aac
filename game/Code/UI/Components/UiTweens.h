#pragma once
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Node;
}

namespace Tamblor::Code::UI::Components {

// A UI node's local position is owned by its RectTransform (the layout pass rewrites the node's own
// position every frame), so these move the anchored position of rect nodes and the local position of
// any other node. The tweens target the node and die quietly with it.

/// The node's local position as these tweens see it.
engine::Vec2 UiLocalPosition(const engine::Node& node);
void SetUiLocalPosition(engine::Node& node, engine::Vec2 position);
engine::tween::TweenHandle MoveUiLocal(engine::Node& node, engine::Vec2 to, float duration);
engine::tween::TweenHandle MoveUiLocalY(engine::Node& node, float to, float duration);

} // namespace Tamblor::Code::UI::Components
