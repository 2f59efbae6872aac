#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine::physics {
class Rigidbody2D;
}
namespace Tamblor::Code::Runtime::Components {
class KillableObjectComponent;
class NormalDetectorComponent;
} // namespace Tamblor::Code::Runtime::Components
namespace Tamblor::Code::Runtime::EnemyCharacter {
class EnemyAttackComponent;
class PlatformPatrollingComponent;
} // namespace Tamblor::Code::Runtime::EnemyCharacter

namespace Tamblor::Code::Runtime::Enemy {

class EnemyAnimatorComponent;

/// The patrolling enemy's root component: it holds the parts of the enemy and turns it into a block of
/// concrete when a lump hits it on the ground.
class EnemyCharacter final : public engine::Component {
public:
    /// Encases a live enemy for good: concrete animation, no patrol, attack or standing up, the body
    /// fixed, the capsules gone. The component removes itself, so later lumps see plain geometry.
    void FreezeByConcreteLump();

    Components::KillableObjectComponent* GetKillable() const { return _killableComponent.Get(); }

protected:
    void OnCreated() override;

private:
    void InitComponents();

    engine::Handle<Components::KillableObjectComponent> _killableComponent;
    engine::Handle<::Tamblor::Code::Runtime::EnemyCharacter::PlatformPatrollingComponent> _patrollingComponent;
    engine::Handle<EnemyAnimatorComponent> _animatorComponent;
    engine::Handle<::Tamblor::Code::Runtime::EnemyCharacter::EnemyAttackComponent> _attackComponent;
    engine::Handle<engine::physics::Rigidbody2D> _rigidbody;
    engine::Handle<Components::NormalDetectorComponent> _normalDetector;
};

} // namespace Tamblor::Code::Runtime::Enemy
