/*
 * Registers the game's sound component types with the registry, each under a name.
 */
#include "Code/Runtime/Sound/SoundComponents.h"

#include "Code/Runtime/Sound/BoxSoundComponent.h"
#include "Code/Runtime/Sound/CharacterSoundComponent.h"
#include "Code/Runtime/Sound/ObjectSoundComponent.h"
#include "Code/UI/Components/ButtonSoundComponent.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tamblor::Code::Runtime::Sound {

void RegisterSoundComponents(engine::assets::ComponentRegistry& registry) {
    // The name is passed apart from the type, so renaming a class leaves its registered name as it
    // was. CharacterSoundComponent is not registered itself, only its player, enemy and goose
    // subclasses.
    registry.Register<ObjectSoundComponent>("ObjectSoundComponent");
    registry.Register<BoxSoundComponent>("BoxSoundComponent");
    registry.Register<PlayerSoundComponent>("PlayerSoundComponent");
    registry.Register<EnemySoundComponent>("EnemySoundComponent");
    registry.Register<GooseSoundComponent>("GooseSoundComponent");
    registry.Register<UI::Components::ButtonSoundComponent>("ButtonSoundComponent");
}

} // namespace Tamblor::Code::Runtime::Sound
