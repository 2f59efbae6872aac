#pragma once
#include "Code/Infrastructure/Data/CharacterAnimationName.h"
#include "Code/Runtime/Component/AnimationControlSystem.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine::animation {
class Animator;
}

namespace Tamblor::Code::Runtime::Components {

class GroundCheckComponent;
class MovementComponent;

/// Base of every character's animator component: plays animator states by CharacterAnimationName,
/// remembers the current and previous animation, and announces every change (the sound components
/// listen). Each character derives its own choice of state from UpdateAnimation.
class CharacterAnimatorComponent : public engine::Component {
public:
    using CharacterAnimationName = Infrastructure::Data::CharacterAnimationName;
    static constexpr float MIN_MOVE_VALUE = 0.1f;

    /// Raised with the requested animation when it differs from the current one; listeners still see
    /// the old CurrentAnimationState.
    engine::Event<CharacterAnimationName> OnAnimationStateSwitch;

    CharacterAnimationName LastAnimationState() const { return _lastAnimationState; }
    CharacterAnimationName CurrentAnimationState() const { return _currentAnimationState; }

    /// Asks the animator to play the state (a playing one goes on) and records the change.
    void PlayAnimation(CharacterAnimationName animationName);
    /// Starts the state at a random point, unless it is already the current animation.
    void PlayAnimationWithRandom(CharacterAnimationName animationName);
    /// Each character's own choice of state for a movement input; nothing in the base.
    virtual void UpdateAnimation(engine::Vec2 input);
    /// Run above an input length of 0.1, otherwise Idle.
    void UpdateMovementAnimation(engine::Vec2 input);
    void PlayDead() { PlayAnimation(CharacterAnimationName::Die); }
    bool IsDead() const { return _currentAnimationState == CharacterAnimationName::Die; }
    bool IsAnimationPlaying(CharacterAnimationName animationName) const;
    /// Raises the switch event (if the name differs from the current one) without playing anything.
    void NotifyAnimationSwitch(CharacterAnimationName animationName);

    engine::animation::Animator* GetAnimator() const { return _animator.Get(); }

protected:
    CharacterAnimatorComponent() = default;
    void OnCreated() override;

    GroundCheckComponent* GetGroundCheckComponent() const { return _groundCheckComponent.Get(); }
    MovementComponent* GetMovementComponent() const { return _movementComponent.Get(); }

private:
    void Record(CharacterAnimationName animationName);

    engine::Handle<engine::animation::Animator> _animator;
    ::Tamblor::Code::Runtime::Component::AnimationControlSystem<CharacterAnimationName> _animationControlSystem;
    engine::Handle<MovementComponent> _movementComponent;
    engine::Handle<GroundCheckComponent> _groundCheckComponent;
    CharacterAnimationName _lastAnimationState = CharacterAnimationName::Idle;
    CharacterAnimationName _currentAnimationState = CharacterAnimationName::Idle;
};

} // namespace Tamblor::Code::Runtime::Components
