#pragma once

namespace engine::assets {
class ComponentRegistry;
}

namespace engine::animation {

/// Registers Animator for templates and scenes, with its content field "_controller" (a controller
/// name, found through the AnimationSystem's content when the animator is created).
void RegisterAnimationComponents(assets::ComponentRegistry& registry);

} // namespace engine::animation
