/*
 * Chooses the enemy's animation by priority: a current death or concrete state ends the choice,
 * missing ground means falling, and a playing attack holds before the input is considered.
 */
#include "Code/Runtime/Enemy/EnemyAnimatorComponent.h"

#include "Code/Runtime/Components/GroundCheckComponent.h"

namespace Tamblor::Code::Runtime::Enemy {

void EnemyAnimatorComponent::UpdateAnimation(engine::Vec2 input) {
    const CharacterAnimationName current = CurrentAnimationState();
    if (current == CharacterAnimationName::Die || current == CharacterAnimationName::Concrete) return;
    const Components::GroundCheckComponent* ground = GetGroundCheckComponent();
    // Tested ahead of the attack, so leaving the ground requests Fall even mid-attack.
    if (!ground || !ground->IsGrounded()) {
        PlayAnimation(CharacterAnimationName::Fall);
        return;
    }
    if (IsAnimationPlaying(CharacterAnimationName::Attack) || IsAnimationPlaying(CharacterAnimationName::Concrete) ||
        IsAnimationPlaying(CharacterAnimationName::Die))
        return;
    UpdateMovementAnimation(input);
}

} // namespace Tamblor::Code::Runtime::Enemy
