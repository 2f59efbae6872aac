#pragma once

namespace engine::assets {
class ComponentRegistry;
}

namespace Tamblor::Code::Runtime::Enemy {

/// The enemy's components (character, patrol, attack, animator) and the goose's animator.
void RegisterEnemyComponents(engine::assets::ComponentRegistry& registry);

} // namespace Tamblor::Code::Runtime::Enemy
