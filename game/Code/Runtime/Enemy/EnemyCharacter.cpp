/*
 * Gathers the enemy's sibling components once at creation and later shuts them down together when
 * a lump encases it. The handles are tested one by one, so an enemy lacking some part still
 * freezes with the rest. Afterwards the component destroys itself, which makes the change one-way.
 */
#include "Code/Runtime/Enemy/EnemyCharacter.h"

#include "Code/Runtime/Components/KillableObjectComponent.h"
#include "Code/Runtime/Components/NormalDetectorComponent.h"
#include "Code/Runtime/Enemy/EnemyAnimatorComponent.h"
#include "Code/Runtime/EnemyCharacter/EnemyAttackComponent.h"
#include "Code/Runtime/EnemyCharacter/PlatformPatrollingComponent.h"

#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody2D.h"

namespace Tamblor::Code::Runtime::Enemy {

namespace Patrol = ::Tamblor::Code::Runtime::EnemyCharacter;

void EnemyCharacter::OnCreated() { InitComponents(); }

void EnemyCharacter::InitComponents() {
    _killableComponent = GetComponent<Components::KillableObjectComponent>();
    _patrollingComponent = GetComponent<Patrol::PlatformPatrollingComponent>();
    _animatorComponent = GetComponent<EnemyAnimatorComponent>();
    _attackComponent = GetComponent<Patrol::EnemyAttackComponent>();
    _rigidbody = GetComponent<engine::physics::Rigidbody2D>();
    _normalDetector = GetComponent<Components::NormalDetectorComponent>();
}

void EnemyCharacter::FreezeByConcreteLump() {
    // An enemy already killed keeps its death state and its colliders.
    if (auto* killable = _killableComponent.Get(); killable && killable->Killed()) return;
    if (auto* animator = _animatorComponent.Get()) animator->PlayConcrete();
    // Disabling the attack also stops its wind-up routine, which would otherwise switch the patrol
    // back on when it ends.
    if (auto* attack = _attackComponent.Get()) attack->SetEnabled(false);
    if (auto* patrol = _patrollingComponent.Get()) patrol->SetEnabled(false);
    if (auto* detector = _normalDetector.Get()) detector->SetEnabled(false);
    if (auto* body = _rigidbody.Get()) {
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
        // ConcreteParticle reads the frozen position from these constraints and treats the enemy
        // as ground rather than as a character to keep clear of.
        body->SetConstraints(engine::physics::FREEZE_ALL);
    }
    for (auto* capsule : GetNode().GetComponentsInChildren<engine::physics::CapsuleCollider>(true)) {
        capsule->SetEnabled(false); // out of the simulation now, gone at the end of the frame
        GetWorld().Destroy(capsule);
    }
    GetWorld().Destroy(this);
}

} // namespace Tamblor::Code::Runtime::Enemy
