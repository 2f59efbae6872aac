#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine::assets {
template <class T> class ComponentType;
}
namespace engine::physics {
class Rigidbody2D;
}

namespace Tamblor::Code::Runtime::Components {

class JumpComponent;

/// Drives the body's horizontal velocity toward an input vector, smoothed and speed-limited. It does
/// nothing by itself: its owner (a character state, a patrol) calls UpdateMovement at a physics step.
class MovementComponent final : public engine::Component {
public:
    static constexpr float MIN_MOVE_VALUE = 0.01f;
    static constexpr float DEFAULT_MAX_SPEED = 20.0f;

    /// By the character's creator: speed factor and smoothing time; the speed limit goes back to 20.
    void Init(float movementSpeed, float smoothRate);
    /// The desired velocity is (x * movement speed, 0): the y of the input is dropped.
    void UpdateInput(engine::Vec2 movementInput);
    /// One physics step: toward the input (or stop at once below the minimum), then the limit.
    void UpdateMovement();
    bool InputMoreThanMinValue() const;
    /// 1 while the body moves sideways at all, else 0.
    float GetNormalizedSpeed() const;
    void SlowDownSpeed(float maxSpeed) { _maxSpeed = maxSpeed; }
    void RestoreSpeed() { _maxSpeed = DEFAULT_MAX_SPEED; }
    /// Later inputs are zero (a dying character).
    void StopMovement() { _movementSpeed = 0; }

    float MovementSpeed() const { return _movementSpeed; }
    float SmoothRate() const { return _smoothRate; }
    float MaxSpeed() const { return _maxSpeed; }
    engine::Vec2 InputVector() const { return _inputVector; }
    engine::Vec2 MovementVector() const { return _movementVector; }

    static void DescribeFields(engine::assets::ComponentType<MovementComponent>& type);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void LerpToNewMovementVector(engine::Vec2 next);
    void ApplyMovement();

    float _movementSpeed = 1.0f;
    float _smoothRate = 0.05f;
    engine::Handle<engine::physics::Rigidbody2D> _rigidbody;
    engine::Vec2 _movementVector{};
    engine::Vec2 _inputVector{};
    float _maxSpeed = DEFAULT_MAX_SPEED;
    engine::Handle<JumpComponent> _jumpComponent;
};

} // namespace Tamblor::Code::Runtime::Components
