#pragma once
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/tween/AngleTween.h"
#include "engine/tween/TweenHandle.h"

#include <functional>

namespace engine::tween {

// Tweens of a node's transform, targeting the node: they die quietly with it. Positions and rotations
// are world ones unless named Local; scales are local.

TweenHandle Move(Node& node, Vec3 to, float duration);
TweenHandle MoveLocal(Node& node, Vec3 to, float duration);
/// x and y only; z keeps whatever it is.
TweenHandle Move(Node& node, Vec2 to, float duration);
TweenHandle MoveLocal(Node& node, Vec2 to, float duration);
/// One axis only; the others keep whatever they are.
TweenHandle MoveX(Node& node, float to, float duration);
TweenHandle MoveY(Node& node, float to, float duration);
TweenHandle MoveLocalX(Node& node, float to, float duration);
TweenHandle MoveLocalY(Node& node, float to, float duration);

TweenHandle Scale(Node& node, Vec3 to, float duration);
TweenHandle Scale(Node& node, float uniform, float duration);

/// Rotation about z in degrees.
TweenHandle Rotate(Node& node, float toDegrees, float duration, RotateMode mode = RotateMode::Shortest);
TweenHandle RotateLocal(Node& node, float toDegrees, float duration, RotateMode mode = RotateMode::Shortest);

/// Fades an opacity reached through a getter and a setter (a canvas group's alpha, a sprite's colour),
/// targeting the component that owns it.
TweenHandle Fade(Component& target, std::function<float()> getAlpha, std::function<void(float)> setAlpha, float to,
                 float duration);

} // namespace engine::tween
