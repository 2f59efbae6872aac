/*
 * Binds the content name "Animator" to the Animator class in the registry the caller passes in.
 */
#include "engine/animation/AnimationComponents.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"

namespace engine::animation {

void RegisterAnimationComponents(assets::ComponentRegistry& registry) { registry.Register<Animator>("Animator"); }

} // namespace engine::animation
