/*
 * Hands one registry, by reference, to the registration function of each engine module and then of
 * each game module. It keeps no state and reports no result; whatever the modules add stays in the
 * caller's registry.
 */
#include "Code/Infrastructure/ComponentModules.h"

#include "Code/Infrastructure/InfrastructureComponents.h"
#include "Code/Infrastructure/Services/Analytics/AnalyticsComponents.h"
#include "Code/Runtime/Components/CharacterComponents.h"
#include "Code/Runtime/Enemy/EnemyComponents.h"
#include "Code/Runtime/Environment/EnvironmentComponents.h"
#include "Code/Runtime/Environment/Tools/ConcreteComponents.h"
#include "Code/Runtime/Sound/SoundComponents.h"
#include "Code/Runtime/Systems/GameProcess/PuzzleComponents.h"
#include "Code/Runtime/Tutorial/TutorialComponents.h"
#include "Code/UI/HudComponentTypes.h"
#include "Code/UI/Windows/MenuWindowComponentTypes.h"
#include "Code/Windows/WindowComponentTypes.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/tilemap/TileMapComponents.h"
#include "engine/ui/UiComponentTypes.h"

namespace Tamblor::Code::Infrastructure {

// The registry is only passed along here, so a module can change its components and fields without
// any edit to this function. A module that is not called here adds nothing to the registry, even
// if its header is included above.
void RegisterContentComponents(engine::assets::ComponentRegistry& registry) {
    // The engine's modules.
    engine::physics::RegisterPhysicsComponents(registry);
    engine::render::RegisterRenderComponents(registry);
    engine::animation::RegisterAnimationComponents(registry);
    engine::tilemap::RegisterTileMapComponents(registry);
    engine::audio::RegisterAudioComponents(registry);
    engine::ui::RegisterUiComponents(registry);

    // The game's modules, one line each; the function lives in the module's folder.
    RegisterInfrastructureComponents(registry);
    // The qualifiers are relative to Tamblor::Code::Infrastructure: Services is found inside that
    // namespace, while Runtime, Windows and UI are found one level up, in Tamblor::Code.
    Services::Analytics::RegisterAnalyticsComponents(registry);
    Runtime::Environment::RegisterEnvironmentComponents(registry);
    Runtime::Components::RegisterCharacterComponents(registry);
    Runtime::Systems::GameProcess::RegisterPuzzleComponents(registry);
    Runtime::Sound::RegisterSoundComponents(registry);
    Runtime::Environment::Tools::RegisterConcreteComponents(registry);
    Runtime::Enemy::RegisterEnemyComponents(registry);
    Runtime::Tutorial::RegisterTutorialComponents(registry);
    // Windows here and UI::Windows on the next line are two different namespaces, each with its
    // own registration function, so neither call replaces the other.
    Windows::RegisterWindowComponents(registry);
    UI::Windows::RegisterMenuWindowComponents(registry);
    UI::RegisterHudComponents(registry);
}

} // namespace Tamblor::Code::Infrastructure
