#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

#include <cstdint>

namespace engine::assets {
template <class T> class ComponentType;
}
namespace Tamblor::Code::Runtime::Components {
class KillableObjectComponent;
}
namespace Tamblor::Code::Runtime::Enemy {
class EnemyAnimatorComponent;
}
namespace Tamblor::Code::Runtime::Player {
class PlayerCharacter;
}

namespace Tamblor::Code::Runtime::EnemyCharacter {

class PlatformPatrollingComponent;

/// The enemy's attack. The detection area (the trigger contacts of its node) only picks the target;
/// after the wind-up the attack circle decides, so a builder who steps out of it in time lives.
/// One cycle is wind-up plus cooldown; no second attack starts inside it.
class EnemyAttackComponent final : public engine::Component {
public:
    static constexpr float DEFAULT_ATTACK_RADIUS = 1.0f;
    static constexpr float DEFAULT_ATTACK_DELAY = 0.15f;
    static constexpr float DEFAULT_ATTACK_COOLDOWN = 1.0f;

    /// By the characters factory; also allows attacking.
    void Init(float attackRadius, float attackDelay, float attackCooldown);

    bool CanAttack() const { return _canAttack; }
    bool IsWindingUp() const { return static_cast<bool>(_attackCheckRoutine); }
    Player::PlayerCharacter* DetectedPlayer() const { return _detectedPlayer.Get(); }
    float AttackRadius() const { return _attackRadius; }
    float AttackDelay() const { return _attackDelay; }
    float AttackCooldown() const { return _attackCooldown; }

    static void DescribeFields(engine::assets::ComponentType<EnemyAttackComponent>& type);

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnTriggerEnter(engine::physics::Collider& other) override;
    void OnTriggerExit(engine::physics::Collider& other) override;

private:
    void TryAttackTarget(Player::PlayerCharacter& playerCharacter);
    engine::routine::Routine AttackCheckRoutine(engine::Handle<Player::PlayerCharacter> playerCharacter);
    engine::routine::Routine CooldownRoutine();
    void TryHitPlayer(Player::PlayerCharacter& playerCharacter);
    bool EnemyIsDead() const;

    engine::Handle<engine::Node> _attackPosition;
    int32_t _attackLayerMask = 0;
    float _attackRadius = DEFAULT_ATTACK_RADIUS;
    float _attackDelay = DEFAULT_ATTACK_DELAY;
    float _attackCooldown = DEFAULT_ATTACK_COOLDOWN;
    engine::Handle<Enemy::EnemyAnimatorComponent> _enemyAnimator;
    engine::Handle<PlatformPatrollingComponent> _patrollingComponent;
    engine::Handle<Components::KillableObjectComponent> _killable;
    engine::routine::RoutineHandle _attackCheckRoutine;
    engine::routine::RoutineHandle _cooldownRoutine;
    engine::Handle<Player::PlayerCharacter> _detectedPlayer;
    bool _canAttack = false;
};

} // namespace Tamblor::Code::Runtime::EnemyCharacter
