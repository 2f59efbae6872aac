/*
 * Binds the string names of the character, tool and effect components to their C++ types in the
 * engine's component registry.
 */
#include "Code/Runtime/Components/CharacterComponents.h"

#include "Code/Runtime/Components/BoxMoverComponent.h"
#include "Code/Runtime/Components/BreakableComponent.h"
#include "Code/Runtime/Components/GroundCheckComponent.h"
#include "Code/Runtime/Components/JumpComponent.h"
#include "Code/Runtime/Components/KillableObjectComponent.h"
#include "Code/Runtime/Components/Movement/MirrorComponent.h"
#include "Code/Runtime/Components/MovementComponent.h"
#include "Code/Runtime/Components/NormalDetectorComponent.h"
#include "Code/Runtime/Components/PlayerAnimatorComponent.h"
#include "Code/Runtime/Components/WallCheckComponent.h"
#include "Code/Runtime/Environment/MovableObjects/DangerousObject.h"
#include "Code/Runtime/Player/PlayerCharacter.h"
#include "Code/Runtime/Systems/GameProcess/ExitDoorTrigger.h"
#include "Code/Runtime/VFX/OneShotEffect.h"
#include "Code/Runtime/VFX/ToolDestroyVFX.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tamblor::Code::Runtime::Components {

// The entries are independent of one another and share only the registry passed in. A new
// component that belongs to this group needs its include above and one line here; the pickup and
// blueprint trigger components are not registered by this function.
void RegisterCharacterComponents(engine::assets::ComponentRegistry& registry) {
    registry.Register<MovementComponent>("MovementComponent");
    registry.Register<JumpComponent>("JumpComponent");
    registry.Register<GroundCheckComponent>("GroundCheckComponent");
    registry.Register<WallCheckComponent>("WallCheckComponent");
    registry.Register<NormalDetectorComponent>("NormalDetectorComponent");
    // The name carries no namespace, although the type lives in the nested Movement namespace.
    // Types of the same short name from two namespaces would therefore ask for the same string.
    registry.Register<Movement::MirrorComponent>("MirrorComponent");
    // The concrete player type is registered, not CharacterAnimatorComponent: the base has a
    // protected constructor and cannot be created by itself.
    registry.Register<PlayerAnimatorComponent>("PlayerAnimatorComponent");
    registry.Register<BoxMoverComponent>("BoxMoverComponent");
    registry.Register<KillableObjectComponent>("KillableObjectComponent");
    registry.Register<Systems::GameProcess::ExitDoorTrigger>("ExitDoorTrigger");
    registry.Register<Player::PlayerCharacter>("PlayerCharacter");
    registry.Register<BreakableComponent>("BreakableComponent");
    registry.Register<Environment::MovableObjects::DangerousObject>("DangerousObject");
    registry.Register<VFX::ToolDestroyVFX>("ToolDestroyVFX");
    registry.Register<VFX::OneShotEffect>("OneShotEffect");
}

} // namespace Tamblor::Code::Runtime::Components
