#pragma once
#include "Code/Runtime/Components/CharacterAnimatorComponent.h"

namespace Tamblor::Code::Runtime::Enemy {

/// The enemy's choice of animation: falling in the air, running or idling on ground; an attack, a death
/// or concrete holds until it is over (death and concrete for good).
class EnemyAnimatorComponent final : public Components::CharacterAnimatorComponent {
public:
    void PlayAttack() { PlayAnimation(CharacterAnimationName::Attack); }
    void PlayConcrete() { PlayAnimation(CharacterAnimationName::Concrete); }
    /// Called by the patrol every frame with its walking input.
    void UpdateAnimation(engine::Vec2 input) override;
};

} // namespace Tamblor::Code::Runtime::Enemy
