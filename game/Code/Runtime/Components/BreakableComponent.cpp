/*
 * Turns the kill event of the object into its removal from the world. Without an animator the node
 * is destroyed immediately; with one, a routine plays the death animation, polls until it ends and
 * then destroys the node.
 */
#include "Code/Runtime/Components/BreakableComponent.h"

#include "Code/Runtime/Components/CharacterAnimatorComponent.h"
#include "Code/Runtime/Components/KillableObjectComponent.h"
#include "Code/Runtime/Components/MovementComponent.h"

#include "engine/core/World.h"
#include "engine/routine/RoutineSystem.h"
#include "engine/routine/Wait.h"

namespace Tamblor::Code::Runtime::Components {

using Infrastructure::Data::CharacterAnimationName;

void BreakableComponent::OnFirstFrame() {
    _killableComponent = GetComponent<KillableObjectComponent>();
    if (auto* killable = _killableComponent.Get())
        killable->OnObjectKilled.Subscribe(this, &BreakableComponent::DestroyObject);
}

void BreakableComponent::OnDestroyed() {
    if (auto* killable = _killableComponent.Get())
        killable->OnObjectKilled.Unsubscribe(this, &BreakableComponent::DestroyObject);
}

void BreakableComponent::DestroyObject(Infrastructure::Data::DeathReason /*deathReason*/) {
    if (auto* animator = GetComponent<CharacterAnimatorComponent>()) {
        _deathSequence = engine::routine::StartRoutine(*this, DeathSequence(*animator));
        return;
    }
    GetWorld().Destroy(&GetNode());
}

engine::routine::Routine BreakableComponent::DeathSequence(CharacterAnimatorComponent& animationComponent) {
    // The routine is suspended between polls and the animator may vanish meanwhile, so the loop
    // goes through a handle; the reference parameter could be dangling by then.
    engine::Handle<CharacterAnimatorComponent> animator(&animationComponent);
    animationComponent.PlayAnimation(CharacterAnimationName::Die);
    if (auto* movement = GetComponent<MovementComponent>()) movement->StopMovement();
    // The first poll waits for the end of the frame, because a state requested just now may not
    // count as playing yet and the loop would end at once.
    co_await engine::routine::EndOfFrame();
    while (animator && animator->IsAnimationPlaying(CharacterAnimationName::Die))
        co_await engine::routine::WaitSeconds(GetWorld().GetTime().DeltaTime());
    GetWorld().Destroy(&GetNode());
}

} // namespace Tamblor::Code::Runtime::Components
