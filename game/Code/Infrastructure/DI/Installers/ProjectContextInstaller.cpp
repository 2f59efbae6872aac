/*
 * Fills the project container with the services, factories and game states that the rest of the
 * game asks for by contract. Some bindings name a class for the container to build; others hand
 * over components that the content has put in this installer's fields. A field left unset is
 * logged and its contract skipped, while the remaining bindings are still made. The installer also
 * serves as the routine runner, so it is itself one of the bound instances.
 */
#include "Code/Infrastructure/DI/Installers/ProjectContextInstaller.h"

#include "Code/Infrastructure/Services/Accessibility/AccessibilityService.h"
#include "Code/Infrastructure/Services/Analytics/AnalyticsSwitch.h"
#include "Code/Infrastructure/Services/Analytics/IAnalyticsEventHandler.h"
#include "Code/Infrastructure/Services/Analytics/ILevelDataService.h"
#include "Code/Infrastructure/Services/AssetProvider/AssetProvider.h"
#include "Code/Infrastructure/Services/InjectingFactory/InjectingFactory.h"
#include "Code/Infrastructure/Services/LevelResults/LevelResultsService.h"
#include "Code/Infrastructure/Services/PlayerFactory/CharactersFactory.h"
#include "Code/Infrastructure/Services/ProjectData/ProjectDataService.h"
#include "Code/Infrastructure/Services/SaveLoadService/PersistentProgressService.h"
#include "Code/Infrastructure/Services/SaveLoadService/SaveLoadService.h"
#include "Code/Infrastructure/Services/SceneContext/SceneContextService.h"
#include "Code/Infrastructure/Services/SceneLoaderService/SceneLoader.h"
#include "Code/Infrastructure/Services/Sound/SoundService.h"
#include "Code/Infrastructure/Services/StaticData/StaticDataService.h"
#include "Code/Infrastructure/Services/UIFactory/UIFactory.h"
#include "Code/Infrastructure/StateMachine/GameStateMachine.h"
#include "Code/Infrastructure/StateMachine/States/BootstrapState.h"
#include "Code/Infrastructure/StateMachine/States/GameLoopState.h"
#include "Code/Infrastructure/StateMachine/States/LoadLevelState.h"
#include "Code/Infrastructure/StateMachine/States/LoadMainMenuState.h"
#include "Input/PlayerInput.h"
#include "Ostrevin/Code/Infrastructure/Services/UpdateBehaviorService/UpdateBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/routine/RoutineSystem.h"

namespace Tamblor::Code::Infrastructure::DI::Installers {

namespace S = Services;
namespace States = StateMachine::States;
using Ostrevin::Code::Infrastructure::Services::UpdateBehaviorService::IUpdateBehaviourService;
using Ostrevin::Code::Infrastructure::Services::UpdateBehaviorService::UpdateBehaviour;

// Defaulted here and not in the class body, so both are generated after the headers above have
// been included.
ProjectContextInstaller::ProjectContextInstaller() = default;
ProjectContextInstaller::~ProjectContextInstaller() = default;

// These strings are the names the content uses for the fields. BindServices repeats them in its
// Check calls for the log, so a renamed field has to be changed in both places and in the content.
void ProjectContextInstaller::DescribeFields(engine::assets::ComponentType<ProjectContextInstaller>& type) {
    type.Field("_updateBehaviour", &ProjectContextInstaller::_updateBehaviour)
        .Field("_soundService", &ProjectContextInstaller::_soundService)
        .Field("_sceneLoader", &ProjectContextInstaller::_sceneLoader)
        .Field("_levelData", &ProjectContextInstaller::_levelData)
        .Field("_analyticsEventHandler", &ProjectContextInstaller::_analyticsEventHandler)
        .Field("_projectDataService", &ProjectContextInstaller::_projectDataService);
}

// Each step adds to the same container; the split only groups the bindings by role.
void ProjectContextInstaller::InstallBindings(engine::di::Container& container) {
    BindServices(container);
    BindFactories(container);
    BindGameStateMachine(container);
}

void ProjectContextInstaller::BindServices(engine::di::Container& container) {
    // Consumers ask for the interface on the left and only this line names the class behind it, so
    // an implementation can be swapped here without touching them.
    container.Bind<S::AssetProvider::IAssetProvider>().To<S::AssetProvider::AssetProvider>().AsSingle();
    container.Bind<S::StaticData::IStaticDataService>().To<S::StaticData::StaticDataService>().AsSingle();
    container.Bind<S::SceneContext::ISceneContextService>().To<S::SceneContext::SceneContextService>().AsSingle();
    container.Bind<S::Accessibility::IAccessibilityService>().To<S::Accessibility::AccessibilityService>().AsSingle();
    // The installer is a component that can run routines, so it binds itself as the runner. The
    // cast converts `this` to the contract's type before it is handed over. The container holds a
    // pointer to an object it did not create, so nothing may use the runner after this installer
    // is gone.
    container.Bind<S::RoutineRunner::IRoutineRunner>().FromInstance(
        static_cast<S::RoutineRunner::IRoutineRunner*>(this));
    container.Bind<S::SaveLoadService::ISaveLoadService>().To<S::SaveLoadService::SaveLoadService>().AsSingle();
    container.Bind<S::SaveLoadService::IPersistentProgressService>()
        .To<S::SaveLoadService::PersistentProgressService>()
        .AsSingle();
    container.Bind<S::LevelResults::ILevelResultsService>().To<S::LevelResults::LevelResultsService>().AsSingle();
    // This service and the other field-based ones are existing components from the content, so the
    // container gets the instance and not a class to build. Each is checked on its own: with
    // _soundService unset, ISoundService stays unbound but the scene loader and the rest are still
    // bound.
    if (Check(_updateBehaviour, "_updateBehaviour", "IUpdateBehaviourService"))
        container.Bind<IUpdateBehaviourService>().FromInstance(_updateBehaviour);
    if (Check(_soundService, "_soundService", "ISoundService"))
        container.Bind<S::Sound::ISoundService>().FromInstance(_soundService);

    // The cast passes the component as an ISceneLoader pointer, the type this contract is bound
    // under.
    if (Check(_sceneLoader, "_sceneLoader", "ISceneLoader"))
        container.Bind<S::SceneLoaderService::ISceneLoader>().FromInstance(
            static_cast<S::SceneLoaderService::ISceneLoader*>(_sceneLoader));
    // The field holds whatever ILevelDataService the content assigns, so moving from
    // PendingLevelDataService to another implementation need not change this line. The same holds
    // for the analytics handler below.
    if (Check(_levelData, "_levelData", "ILevelDataService"))
        container.Bind<S::Analytics::ILevelDataService>().FromInstance(_levelData);
    if (Check(_analyticsEventHandler, "_analyticsEventHandler", "IAnalyticsEventHandler"))
        container.Bind<S::Analytics::IAnalyticsEventHandler>().FromInstance(_analyticsEventHandler);
    // Needs no content field, so the switch is bound even when the analytics handler above was
    // skipped.
    container.Bind<S::Analytics::IAnalyticsSwitch>().To<S::Analytics::AnalyticsSwitch>().AsSingle();

    if (Check(_projectDataService, "_projectDataService", "IProjectDataService"))
        container.Bind<S::ProjectData::IProjectDataService>().FromInstance(_projectDataService);
    // Built by a function because the constructor takes the engine's InputSystem, which is
    // resolved from the container at the time the function runs. This installer does not bind
    // InputSystem itself, so the container has to be able to supply it by then.
    container.Bind<Tamblor::Input::PlayerInput>().FromMethod([](engine::di::Container& c) {
        return std::make_unique<Tamblor::Input::PlayerInput>(c.Resolve<engine::input::InputSystem>());
    });
}

// The factories are bound by interface in the same way as the services, and none depends on a
// content field, so no Check is needed.
void ProjectContextInstaller::BindFactories(engine::di::Container& container) {
    container.Bind<S::UIFactory::IUIFactory>().To<S::UIFactory::UIFactory>().AsSingle();
    container.Bind<S::PlayerFactory::ICharactersFactory>().To<S::PlayerFactory::CharactersFactory>().AsSingle();
    container.Bind<S::InjectingFactory::IInjectingFactory>().To<S::InjectingFactory::InjectingFactory>().AsSingle();
}

void ProjectContextInstaller::BindGameStateMachine(engine::di::Container& container) {
    // The machine is bound by its interface, but the states below have no To: each is bound under
    // its own class, so whoever needs a state must ask for that exact type. A new state needs its
    // own line here.
    container.Bind<StateMachine::IGameStateMachine>().To<StateMachine::GameStateMachine>().AsSingle();
    container.Bind<States::BootstrapState>().AsSingle();
    container.Bind<States::LoadMainMenuState>().AsSingle();
    container.Bind<States::LoadLevelState>().AsSingle();
    container.Bind<States::GameLoopState>().AsSingle();
}

engine::routine::RoutineHandle ProjectContextInstaller::StartRoutine(engine::routine::Routine routine) {
    // The full qualification is needed: inside the class, a plain StartRoutine would find this
    // one-argument member and hide the engine's function. The routine is moved because this
    // parameter is not used again.
    return engine::routine::StartRoutine(*this, std::move(routine));
}

void ProjectContextInstaller::StopRoutine(const engine::routine::RoutineHandle& routine) {
    // Passes the same component as StartRoutine does, so a handle is stopped on the object it was
    // started on.
    engine::routine::StopRoutine(*this, routine);
}

// Takes the field as const void* so that one helper serves pointers of unrelated types; only null
// or not null matters. The result decides whether the caller binds. For an unset _soundService the
// log gives the node's path, "_soundService" and "ISoundService", enough to find the content to
// mend.
bool ProjectContextInstaller::Check(const void* field, const char* name, const char* contract) const {
    if (field) return true;
    engine::Log::Error("ProjectContextInstaller on '{}': {} is not set in the content; {} is not bound",
                       GetNode().Path(), name, contract);
    return false;
}

} // namespace Tamblor::Code::Infrastructure::DI::Installers
