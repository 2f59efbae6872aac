/*
 * Passes animation requests to the control system and keeps the current and previous names beside
 * it. For a changed name the event is raised first, then the state is played, then the names are
 * recorded, so listeners can compare old and new.
 */
#include "Code/Runtime/Components/CharacterAnimatorComponent.h"

#include "Code/Runtime/Components/GroundCheckComponent.h"
#include "Code/Runtime/Components/MovementComponent.h"

#include "engine/animation/Animator.h"

namespace Tamblor::Code::Runtime::Components {

void CharacterAnimatorComponent::OnCreated() {
    _animator = GetComponentInChildren<engine::animation::Animator>();
    _groundCheckComponent = GetComponent<GroundCheckComponent>();
    _movementComponent = GetComponent<MovementComponent>();
    // The control system works on the animator found above, so the lookup has to come first.
    _animationControlSystem.Initialize(_animator.Get(), &GetWorld().GetRandom());
}

void CharacterAnimatorComponent::PlayAnimation(CharacterAnimationName animationName) {
    if (animationName != _currentAnimationState) OnAnimationStateSwitch.Raise(animationName);
    _animationControlSystem.PlayAnimation(animationName);
    Record(animationName);
}

void CharacterAnimatorComponent::PlayAnimationWithRandom(CharacterAnimationName animationName) {
    if (animationName == _currentAnimationState) return;
    OnAnimationStateSwitch.Raise(animationName);
    _animationControlSystem.PlayAnimationWithRandom(animationName);
    Record(animationName);
}

void CharacterAnimatorComponent::Record(CharacterAnimationName animationName) {
    // The old name is saved before it is overwritten: Idle, then Run, then Die leaves Run as last
    // and Die as current.
    _lastAnimationState = _currentAnimationState;
    _currentAnimationState = animationName;
}

void CharacterAnimatorComponent::UpdateAnimation(engine::Vec2 /*input*/) {}

void CharacterAnimatorComponent::UpdateMovementAnimation(engine::Vec2 input) {
    PlayAnimation(input.Length() > MIN_MOVE_VALUE ? CharacterAnimationName::Run : CharacterAnimationName::Idle);
}

bool CharacterAnimatorComponent::IsAnimationPlaying(CharacterAnimationName animationName) const {
    return _animationControlSystem.IsAnimationPlaying(animationName);
}

void CharacterAnimatorComponent::NotifyAnimationSwitch(CharacterAnimationName animationName) {
    // Nothing is recorded here, so notifying the same differing name twice raises the event twice.
    if (animationName != _currentAnimationState) OnAnimationStateSwitch.Raise(animationName);
}

} // namespace Tamblor::Code::Runtime::Components
