/*
 * Picks one animation per update by strict priority: death blocks everything, then come falling,
 * landing, pushing and finally the base class's movement choice. The first case that applies ends
 * the update, so the order of the checks is the rule itself.
 */
#include "Code/Runtime/Components/PlayerAnimatorComponent.h"

#include "Code/Runtime/Components/BoxMoverComponent.h"
#include "Code/Runtime/Components/GroundCheckComponent.h"

namespace Tamblor::Code::Runtime::Components {

void PlayerAnimatorComponent::OnCreated() {
    CharacterAnimatorComponent::OnCreated();
    _boxMover = GetComponent<BoxMoverComponent>();
}

// Without a ground check component this is false, so a living character is then shown falling on
// every update.
bool PlayerAnimatorComponent::IsGrounded() const {
    auto* ground = GetGroundCheckComponent();
    return ground && ground->IsGrounded();
}

bool PlayerAnimatorComponent::CheckFallAnimation() {
    if (IsGrounded()) return false;
    PlayAnimation(CharacterAnimationName::Fall);
    return true;
}

bool PlayerAnimatorComponent::CheckLandingAnimation() {
    // Relies on UpdateAnimation having ruled out the air first; called alone, it would play
    // Landing in mid-fall.
    if (CurrentAnimationState() != CharacterAnimationName::Fall) return false;
    PlayAnimation(CharacterAnimationName::Landing);
    return true;
}

void PlayerAnimatorComponent::UpdateAnimation(engine::Vec2 input) {
    if (IsDead()) return;
    if (CheckFallAnimation()) return;
    if (CheckLandingAnimation()) return;
    if (IsAnimationPlaying(CharacterAnimationName::Landing)) return;
    // Pushing a crate shows as Push where a free run would show Run.
    auto* mover = _boxMover.Get();
    // Standing against a crate without input falls through to the movement choice.
    if (mover && mover->IsPushing() && input.Length() > MIN_MOVE_VALUE) {
        PlayAnimation(CharacterAnimationName::Push);
        return;
    }
    UpdateMovementAnimation(input);
}

} // namespace Tamblor::Code::Runtime::Components
