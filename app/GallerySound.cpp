/*
 * Builds a working sound service for the gallery and binds it, with the services around it, in the
 * game's project container. Progress and saves live in one GallerySound object backed by an
 * in-memory store, while the sound service and the update hub are components on a node in the
 * persistent scene. The caller receives the GallerySound and has to keep it.
 */
#include "GallerySound.h"

#include "Code/Infrastructure/Game.h"
#include "Code/Infrastructure/Services/AssetProvider/AssetProvider.h"
#include "Code/Infrastructure/Services/StaticData/StaticDataService.h"
#include "Code/Infrastructure/Services/SaveLoadService/PersistentProgressService.h"
#include "Code/Infrastructure/Services/SaveLoadService/SaveLoadService.h"
#include "Code/Infrastructure/Services/Sound/SoundService.h"
#include "Ostrevin/Code/Infrastructure/Services/UpdateBehaviorService/UpdateBehaviour.h"

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/platform/MemoryPreferenceStore.h"

namespace Services = Tamblor::Code::Infrastructure::Services;
namespace Hub = Ostrevin::Code::Infrastructure::Services::UpdateBehaviorService;

// The order of the members matters: saves is built from progress and store, so both must be
// declared before it, and they are destroyed after it.
struct GallerySound {
    Services::SaveLoadService::PersistentProgressService progress;
    engine::platform::MemoryPreferenceStore store;
    Services::SaveLoadService::SaveLoadService saves{progress, store};
};

std::shared_ptr<GallerySound> BindGallerySound(Tamblor::Code::Infrastructure::Game& game, engine::World& world) {
    auto kept = std::make_shared<GallerySound>();
    // Gives the progress service a default record before anything can ask the container for it.
    kept->progress.SetProgress(Services::SaveLoadService::PlayerProgress{});
    engine::di::Container& project = game.ProjectContainer();
    // The container gets plain pointers into kept, so these two bindings are good only while
    // someone holds the returned shared_ptr.
    project.Bind<Services::SaveLoadService::IPersistentProgressService>().FromInstance(&kept->progress);
    project.Bind<Services::SaveLoadService::ISaveLoadService>().FromInstance(&kept->saves);

    // The persistent scene keeps this node apart from the scenes the pages are built in.
    engine::Node* node = world.CreateNode("GallerySound", world.PersistentScene());
    auto* hub = node->AddComponent<Hub::UpdateBehaviour>();
    auto* sound = node->AddComponent<Services::Sound::SoundService>();
    // The event catalogue is set before Init, so the service starts with its sounds known.
    sound->SetSoundEvents(Services::Sound::SoundEventCatalog::Load(
        (game.Content().Root() / Tamblor::Code::Infrastructure::Game::SOUND_EVENTS_FILE).string()));
    sound->Init();
    project.Bind<Services::Sound::ISoundService>().FromInstance(sound);
    project.Bind<Hub::IUpdateBehaviourService>().FromInstance(hub);
    // The mixer takes the static data beside the sound service; the pages never load it.
    project.Bind<Services::AssetProvider::IAssetProvider>().To<Services::AssetProvider::AssetProvider>().AsSingle();
    project.Bind<Services::StaticData::IStaticDataService>().To<Services::StaticData::StaticDataService>().AsSingle();
    return kept;
}
