/*
 * Picks the goose's animation from its body's speed and ground contact each frame, then sets
 * whether physics may rotate the body. Landing has priority: while it plays, no other animation is
 * chosen, and it starts only from Roll. Speed and ground state are read afresh on each call, and a
 * missing rigidbody counts as speed 0.
 */
#include "Code/Runtime/Goose/GooseAnimator.h"

#include "Code/Runtime/Components/GroundCheckComponent.h"
#include "Code/Runtime/Components/NormalDetectorComponent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Rigidbody2D.h"

namespace Tamblor::Code::Runtime::Goose {

using Name = Infrastructure::Data::CharacterAnimationName;

void GooseAnimator::DescribeFields(engine::assets::ComponentType<GooseAnimator>& type) {
    type.Field("_speedToPlayRollAnimation", &GooseAnimator::_speedToPlayRollAnimation);
}

void GooseAnimator::OnCreated() {
    CharacterAnimatorComponent::OnCreated();
    _rigidbody = GetComponent<engine::physics::Rigidbody2D>();
    _normalDetectorComponent = GetComponent<Components::NormalDetectorComponent>();
}

void GooseAnimator::OnFrame() { UpdateAnimation({0, 0}); }

void GooseAnimator::UpdateAnimation(engine::Vec2) {
    UpdateGooseMovementAnimation();
    UpdateFallingRotation();
}

void GooseAnimator::UpdateGooseMovementAnimation() {
    if (IsAnimationPlaying(Name::Landing)) return;
    if (CanPlayLanding()) {
        // The body is stopped and turned by the normal detector before Landing starts, so the
        // roll's spin does not carry on into it.
        ResetRotation();
        PlayAnimation(Name::Landing);
        return;
    }
    PlayAnimationWithRandom(GooseIsRolling() ? Name::Roll : GooseIsMoving() ? Name::Slide : Name::Idle);
}

bool GooseAnimator::IsGrounded() const {
    const auto* ground = GetGroundCheckComponent();
    return ground && ground->IsGrounded();
}

float GooseAnimator::Speed() const {
    const auto* body = _rigidbody.Get();
    return body ? body->Velocity().Length() : 0.0f;
}

bool GooseAnimator::GooseIsRolling() const { return Speed() > _speedToPlayRollAnimation || !IsGrounded(); }

bool GooseAnimator::GooseIsMoving() const { return Speed() > MOVING_SPEED; }

// Relies on the animation state still being Roll from an earlier frame, so it must be asked before
// a new animation is picked.
bool GooseAnimator::CanPlayLanding() const { return !GooseIsRolling() && CurrentAnimationState() == Name::Roll; }

void GooseAnimator::UpdateFallingRotation() {
    auto* body = _rigidbody.Get();
    if (!body) return;
    const uint32_t constraints = body->Constraints();
    // Only the rotation bit changes; other constraints on the body are kept, and the setter is
    // called only on a real difference.
    const uint32_t wanted = IsGrounded() ? (constraints | engine::physics::FREEZE_ROTATION)
                                         : (constraints & ~static_cast<uint32_t>(engine::physics::FREEZE_ROTATION));
    if (wanted != constraints) body->SetConstraints(wanted);
}

void GooseAnimator::ResetRotation() {
    if (auto* body = _rigidbody.Get()) {
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
    if (auto* detector = _normalDetectorComponent.Get()) detector->UpdateRotation();
}

} // namespace Tamblor::Code::Runtime::Goose
