#pragma once
#include "Code/Runtime/Components/CharacterAnimatorComponent.h"

#include "engine/core/Handle.h"

namespace engine::assets {
template <class T> class ComponentType;
}
namespace engine::physics {
class Rigidbody2D;
}
namespace Tamblor::Code::Runtime::Components {
class NormalDetectorComponent;
}

namespace Tamblor::Code::Runtime::Goose {

/// The goose's animation from its body's motion: idle, sliding, rolling (fast or in the air), and one
/// landing when a roll ends on ground. In the air it tumbles freely; on ground its rotation is held.
class GooseAnimator final : public Components::CharacterAnimatorComponent {
public:
    static constexpr float MOVING_SPEED = 0.1f;

    void UpdateAnimation(engine::Vec2 input) override;
    bool GooseIsRolling() const;
    bool GooseIsMoving() const;
    bool CanPlayLanding() const;

    static void DescribeFields(engine::assets::ComponentType<GooseAnimator>& type);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void UpdateGooseMovementAnimation();
    void UpdateFallingRotation();
    void ResetRotation();
    bool IsGrounded() const;
    float Speed() const;

    float _speedToPlayRollAnimation = 1.0f;
    engine::Handle<engine::physics::Rigidbody2D> _rigidbody;
    engine::Handle<Components::NormalDetectorComponent> _normalDetectorComponent;
};

} // namespace Tamblor::Code::Runtime::Goose
