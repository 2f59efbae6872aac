/*
 * Turns horizontal input into a body velocity in two stages. UpdateInput stores the desired
 * velocity; UpdateMovement then eases the stored movement vector toward it, or zeroes its x, caps
 * the result and writes it to the body. That vector carries over, so each step continues from the
 * last capped result. A jump puts the speed cap back to its default.
 */
#include "Code/Runtime/Components/MovementComponent.h"

#include "Code/Runtime/Components/JumpComponent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

namespace Tamblor::Code::Runtime::Components {

using engine::Vec2;

void MovementComponent::DescribeFields(engine::assets::ComponentType<MovementComponent>& type) {
    type.Field("_movementSpeed", &MovementComponent::_movementSpeed)
        .Field("_smoothRate", &MovementComponent::_smoothRate);
}

void MovementComponent::OnCreated() {
    _rigidbody = GetComponent<engine::physics::Rigidbody2D>();
    _jumpComponent = GetComponent<JumpComponent>();
    if (auto* jump = _jumpComponent.Get()) jump->OnJump.Subscribe(this, &MovementComponent::RestoreSpeed);
}

void MovementComponent::OnDestroyed() {
    if (auto* jump = _jumpComponent.Get()) jump->OnJump.Unsubscribe(this, &MovementComponent::RestoreSpeed);
}

void MovementComponent::Init(float movementSpeed, float smoothRate) {
    _movementSpeed = movementSpeed;
    _smoothRate = smoothRate;
    _maxSpeed = DEFAULT_MAX_SPEED;
}

void MovementComponent::UpdateInput(Vec2 movementInput) { _inputVector = {movementInput.x * _movementSpeed, 0}; }

// The length is squared, so 0.01 means a desired speed above 0.1: at movement speed 5, an input of
// 0.01 gives 0.05 and does not count.
bool MovementComponent::InputMoreThanMinValue() const { return _inputVector.SqrLength() > MIN_MOVE_VALUE; }

float MovementComponent::GetNormalizedSpeed() const {
    auto* body = _rigidbody.Get();
    return body && std::abs(body->Velocity().x) > 0.00001f ? 1.0f : 0.0f;
}

void MovementComponent::UpdateMovement() {
    auto* body = _rigidbody.Get();
    if (!body) return;
    if (InputMoreThanMinValue())
        LerpToNewMovementVector(_inputVector);
    else
        _movementVector = {0, body->Velocity().y};
    ApplyMovement();
}

// A critically damped spring whose velocity term is the movement vector itself; only x is smoothed.
void MovementComponent::LerpToNewMovementVector(Vec2 next) {
    auto* body = _rigidbody.Get();
    const float vy = body->Velocity().y;
    const Vec2 c = _movementVector;
    const Vec2 t{next.x, vy};
    const Vec2 v = c;
    // The floor keeps the division below finite when the smoothing time is zero.
    const float smooth = std::max(0.0001f, _smoothRate);
    const float dt = GetWorld().GetTime().DeltaTime();
    const float omega = 2.0f / smooth;
    const float k = omega * dt;
    // With smoothing 0.05 and a 0.02 s step, k is 0.8 and e about 0.449, so from rest toward 5 the
    // new x is about 0.96.
    const float e = 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k);
    const Vec2 d = c - t;
    const Vec2 s = (v + d * omega) * dt;
    Vec2 out = t + (d + s) * e;
    // A step that lands beyond the target, seen from where it began, ends on the target instead.
    if (Vec2::Dot(t - c, out - t) > 0) out = t;
    _movementVector = {out.x, vy};
}

void MovementComponent::ApplyMovement() {
    // The cap covers the vertical part too: (5, -30) is about 30.4 long and becomes about (3.3,
    // -19.7).
    if (_movementVector.SqrLength() > _maxSpeed * _maxSpeed) _movementVector = _movementVector.Normalized() * _maxSpeed;
    _rigidbody->SetVelocity(_movementVector);
}

} // namespace Tamblor::Code::Runtime::Components
