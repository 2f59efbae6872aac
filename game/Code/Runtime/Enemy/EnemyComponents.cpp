/*
 * Ties the enemy component types and the goose's animator to text names in the registry supplied
 * by the caller.
 */
#include "Code/Runtime/Enemy/EnemyComponents.h"

#include "Code/Runtime/Enemy/EnemyAnimatorComponent.h"
#include "Code/Runtime/Enemy/EnemyCharacter.h"
#include "Code/Runtime/EnemyCharacter/EnemyAttackComponent.h"
#include "Code/Runtime/EnemyCharacter/PlatformPatrollingComponent.h"
#include "Code/Runtime/Goose/GooseAnimator.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tamblor::Code::Runtime::Enemy {

void RegisterEnemyComponents(engine::assets::ComponentRegistry& registry) {
    registry.Register<EnemyCharacter>("EnemyCharacter");
    registry.Register<EnemyAnimatorComponent>("EnemyAnimatorComponent");
    // Qualified from the global namespace because, inside Enemy, a plain EnemyCharacter finds the
    // class and not the namespace holding the patrol and attack.
    registry.Register<::Tamblor::Code::Runtime::EnemyCharacter::PlatformPatrollingComponent>(
        "PlatformPatrollingComponent");
    registry.Register<::Tamblor::Code::Runtime::EnemyCharacter::EnemyAttackComponent>("EnemyAttackComponent");
    registry.Register<Goose::GooseAnimator>("GooseAnimator");
}

} // namespace Tamblor::Code::Runtime::Enemy
