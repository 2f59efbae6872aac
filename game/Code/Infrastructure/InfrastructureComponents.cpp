/*
 * Ties the infrastructure component classes to the names by which content refers to them.
 * Registration creates no component; it only makes the types known to the given registry, so it
 * has to happen before a template or scene using these names is instantiated.
 */
#include "Code/Infrastructure/InfrastructureComponents.h"

#include "Code/Infrastructure/DI/Installers/ProjectContextInstaller.h"
#include "Code/Infrastructure/DI/Installers/SceneContextInstaller.h"
#include "Code/Infrastructure/GameBootstrapper.h"
#include "Code/Infrastructure/Services/ProjectData/ProjectDataService.h"
#include "Code/Infrastructure/Services/SceneContext/SceneContextComponent.h"
#include "Code/Infrastructure/Services/SceneLoaderService/SceneLoader.h"
#include "Code/Infrastructure/Services/Sound/SoundService.h"
#include "Ostrevin/Code/Infrastructure/Services/UpdateBehaviorService/UpdateBehaviour.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tamblor::Code::Infrastructure {

void RegisterInfrastructureComponents(engine::assets::ComponentRegistry& registry) {
    registry.Register<DI::Installers::ProjectContextInstaller>("ProjectContextInstaller");
    registry.Register<DI::Installers::SceneContextInstaller>("SceneContextInstaller");
    registry.Register<GameBootstrapper>("GameBootstrapper");
    // The registered name leaves out the namespace, so this class from another root namespace
    // shares one flat list with the rest, and names must differ across both.
    registry.Register<Ostrevin::Code::Infrastructure::Services::UpdateBehaviorService::UpdateBehaviour>(
        "UpdateBehaviour");
    registry.Register<Services::ProjectData::ProjectDataService>("ProjectDataService");
    registry.Register<Services::Sound::SoundService>("SoundService");
    registry.Register<Services::SceneLoaderService::SceneLoader>("SceneLoader");
    registry.Register<Services::SceneContext::SceneContextComponent>("SceneContextComponent");
}

} // namespace Tamblor::Code::Infrastructure
