#pragma once
// Forward declarations of the animation module.
namespace engine::animation {
class AnimatorController;
class Animator;
class AnimationSystem;
} // namespace engine::animation
