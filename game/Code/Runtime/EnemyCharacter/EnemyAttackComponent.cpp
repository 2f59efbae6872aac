/*
 * Runs the enemy's attack as a cycle of routines. Trigger contacts record a player, and the frame
 * update starts a wind-up once attacking is allowed and the enemy lives. The wind-up pauses the
 * patrol, waits, tests the attack circle, resumes the patrol and hands over to the cooldown. The
 * _canAttack flag gates the whole cycle: it starts false, Init opens it, an attack closes it and
 * the end of the cooldown opens it again.
 */
#include "Code/Runtime/EnemyCharacter/EnemyAttackComponent.h"

#include "Code/Runtime/Components/KillableObjectComponent.h"
#include "Code/Runtime/Enemy/EnemyAnimatorComponent.h"
#include "Code/Runtime/EnemyCharacter/PlatformPatrollingComponent.h"
#include "Code/Runtime/Player/PlayerCharacter.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/routine/RoutineSystem.h"

namespace Tamblor::Code::Runtime::EnemyCharacter {

using Infrastructure::Data::DeathReason;

void EnemyAttackComponent::Init(float attackRadius, float attackDelay, float attackCooldown) {
    _attackRadius = attackRadius;
    _attackDelay = attackDelay;
    _attackCooldown = attackCooldown;
    _canAttack = true;
}

void EnemyAttackComponent::DescribeFields(engine::assets::ComponentType<EnemyAttackComponent>& type) {
    type.Field("_attackPosition", &EnemyAttackComponent::_attackPosition)
        .Field("_attackLayerMask", &EnemyAttackComponent::_attackLayerMask)
        .Field("_attackRadius", &EnemyAttackComponent::_attackRadius)
        .Field("_attackDelay", &EnemyAttackComponent::_attackDelay)
        .Field("_attackCooldown", &EnemyAttackComponent::_attackCooldown);
}

void EnemyAttackComponent::OnCreated() {
    _enemyAnimator = GetComponent<Enemy::EnemyAnimatorComponent>();
    _patrollingComponent = GetComponent<PlatformPatrollingComponent>();
    _killable = GetComponent<Components::KillableObjectComponent>();
}

void EnemyAttackComponent::OnTriggerEnter(engine::physics::Collider& other) {
    if (auto* player = other.GetNode().GetComponent<Player::PlayerCharacter>()) _detectedPlayer = player;
}

void EnemyAttackComponent::OnTriggerExit(engine::physics::Collider& other) {
    // This does not cancel a wind-up under way, since the routine holds its own handle to the
    // target.
    if (other.GetNode().GetComponent<Player::PlayerCharacter>()) _detectedPlayer = nullptr;
}

void EnemyAttackComponent::OnFrame() {
    Player::PlayerCharacter* target = _detectedPlayer.Get();
    // A dead enemy does not strike from its death animation.
    if (_canAttack && target && !EnemyIsDead()) TryAttackTarget(*target);
}

void EnemyAttackComponent::TryAttackTarget(Player::PlayerCharacter& playerCharacter) {
    // Closed before the routine starts, so the following frames cannot begin another attack while
    // the player stays in the trigger.
    _canAttack = false;
    engine::routine::StopRoutine(*this, _attackCheckRoutine);
    _attackCheckRoutine = engine::routine::StartRoutine(*this, AttackCheckRoutine(&playerCharacter));
}

engine::routine::Routine
EnemyAttackComponent::AttackCheckRoutine(engine::Handle<Player::PlayerCharacter> playerCharacter) {
    // Keeps the patrol from walking on and from choosing movement animations during the wind-up.
    if (auto* patrol = _patrollingComponent.Get()) patrol->SetEnabled(false);
    if (auto* animator = _enemyAnimator.Get()) animator->PlayAttack();
    co_await engine::routine::WaitSeconds(_attackDelay);
    // Cleared as soon as the wait ends, so IsWindingUp covers the delay alone and not the blow or
    // the cooldown.
    _attackCheckRoutine = {};
    // Killed during the wind-up: no blow, and the patrol stays off for good.
    if (EnemyIsDead()) co_return;
    // The target is looked up again because it may have been destroyed during the wait; the patrol
    // and cooldown go ahead either way.
    if (Player::PlayerCharacter* player = playerCharacter.Get()) TryHitPlayer(*player);
    if (auto* patrol = _patrollingComponent.Get()) patrol->SetEnabled(true);
    // The cooldown starts after the blow, so with the defaults attacks begin at least 0.15 + 1.0 =
    // 1.15 seconds apart.
    _cooldownRoutine = engine::routine::StartRoutine(*this, CooldownRoutine());
}

engine::routine::Routine EnemyAttackComponent::CooldownRoutine() {
    co_await engine::routine::WaitSeconds(_attackCooldown);
    _cooldownRoutine = {};
    _canAttack = true;
}

void EnemyAttackComponent::TryHitPlayer(Player::PlayerCharacter& playerCharacter) {
    auto* physics = GetWorld().GetSystem<engine::physics::PhysicsWorld>();
    if (!physics) return;
    const engine::Node* at = _attackPosition.Get();
    const engine::Vec2 centre = (at ? at : &GetNode())->Position().XY();
    // The circle needs to overlap something on the layer mask; the kill then goes to the player
    // picked when the wind-up began.
    if (!physics->OverlapCircle(centre, _attackRadius, static_cast<uint32_t>(_attackLayerMask))) return;
    if (auto* killable = playerCharacter.GetKillableObject()) killable->KillObject(DeathReason::Enemy);
}

bool EnemyAttackComponent::EnemyIsDead() const {
    const auto* killable = _killable.Get();
    // An enemy without a killable component counts as alive.
    return killable && killable->Killed();
}

void EnemyAttackComponent::OnDisabled() {
    // Switched off (frozen in concrete): a wind-up under way must neither strike nor wake the patrol.
    engine::routine::StopRoutine(*this, _attackCheckRoutine);
    engine::routine::StopRoutine(*this, _cooldownRoutine);
    _attackCheckRoutine = {};
    _cooldownRoutine = {};
}

} // namespace Tamblor::Code::Runtime::EnemyCharacter
