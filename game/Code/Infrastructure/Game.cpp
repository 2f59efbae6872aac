/*
 * Brings the game up in stages, each building on the one before: runtime systems, art and platform
 * bindings first, then the project context with its services, then the scene sources and the boot
 * scene. Two flags let the first two stages be requested repeatedly without redoing finished work.
 * The project container is the shared hub: platform objects go in first, the context's installers
 * add services, and scene builders and the level start read from it. A start level or start map
 * has to be set before Start, which reads both.
 */
#include "Code/Infrastructure/Game.h"

#include "Code/Infrastructure/ComponentModules.h"
#include "Code/Infrastructure/DI/Installers/ProjectContextInstaller.h"
#include "Code/Infrastructure/Data/SceneID.h"
#include "Code/Infrastructure/DI/Installers/SceneContextInstaller.h"
#include "Code/Infrastructure/LevelRuntime.h"
#include "Code/Infrastructure/Services/SceneLoaderService/LevelSceneBuilder.h"
#include "Code/Infrastructure/Services/SceneLoaderService/LevelSceneSource.h"
#include "Code/Infrastructure/Services/SceneLoaderService/SceneLoader.h"
#include "Code/Infrastructure/Services/Sound/SoundService.h"

#include "engine/assets/SceneFiles.h"
#include "engine/assets/TemplateInstantiator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/di/Installer.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/MemoryAnalyticsReporter.h"
#include "engine/platform/PlatformServices.h"
#include "engine/routine/RoutineSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "Code/Infrastructure/Services/Sound/GameAudio.h"
#include "Code/Infrastructure/Services/StaticData/IStaticDataService.h"
#include "Code/Infrastructure/StateMachine/IGameStateMachine.h"
#include "Code/Infrastructure/StateMachine/States/BootstrapState.h"
#include "Code/Infrastructure/StateMachine/States/LoadLevelState.h"
#include "Code/Infrastructure/StateMachine/States/LoadMainMenuState.h"

namespace Tamblor::Code::Infrastructure {

// The template library is built from the content root and the registry, so both are declared
// before it in the class. Component types are registered here, before a template can be
// instantiated through this object.
Game::Game(engine::World& world, engine::platform::PlatformServices& platform, std::filesystem::path contentFolder,
           bool headless)
    : _world(world), _platform(platform), _headless(headless), _content(std::move(contentFolder)),
      _templates(_content, _registry, TEMPLATES_FOLDER),
      _project(std::make_unique<engine::di::Container>(nullptr, "project")), _art(std::make_unique<LevelArt>()) {
    RegisterContentComponents(_registry);
}

Game::~Game() {
    // Every scene's objects go while the project's services still exist: a character that leaves its
    // no-input state on the way out switches the input facade back on.
    if (_world.CurrentPhase() != engine::FramePhase::Idle) return;
    // Scenes go last to first, and within a scene the last root goes first. The roots are read
    // again after each removal, because destroying one changes the list.
    const auto& scenes = _world.Scenes();
    for (size_t i = scenes.size(); i-- > 0;) {
        engine::Scene& scene = *scenes[i];
        while (!scene.Roots().empty()) _world.DestroyImmediate(scene.Roots().back().get());
    }
}

void Game::PrepareContent() {
    if (_prepared) return;
    _prepared = true;
    // The systems come first because BindPlatform hands out the input system that InstallSystems
    // makes sure exists.
    InstallSystems();
    _art->Load(_world, _content, TAMBLOR_GENERATED_DIR);
    BindPlatform();
    // Everything outside a scene's own container (the project context above all) injects from here.
    _world.SetDefaultInjector(_project->MakeInjector());
}

bool Game::BuildProjectContext() {
    PrepareContent();
    if (_contextBuilt) return true;

    // The template is fetched before anything is instantiated, so an unusable one leaves the
    // context flag unset and the caller gets false.
    engine::assets::TemplatePtr context = _templates.Get(PROJECT_CONTEXT_TEMPLATE);
    if (!context) {
        engine::Log::Error("The project context template cannot be used; the game cannot start");
        return false;
    }
    engine::assets::InstantiateOptions options;
    options.scene = &_world.PersistentScene();
    // The installer binds before any component of the context (or anything after it) is injected.
    options.beforeInjection = [this](engine::Node& root) {
        engine::di::RunInstallers(root, *_project);
        // The event catalogue reaches the sound service in the same hook, so it is in place before
        // injected components can ask for sounds. A context without a sound service skips this.
        if (auto* sound = root.GetComponentInChildren<Services::Sound::SoundService>(true)) {
            sound->SetSoundEvents(
                Services::Sound::SoundEventCatalog::Load((_content.Root() / SOUND_EVENTS_FILE).string()));
        }
    };
    if (!engine::assets::TemplateInstantiator::Instantiate(_world, *context, options)) {
        engine::Log::Error("The project context could not be built; the game cannot start");
        return false;
    }
    // Set only after the whole context was built, so a failed attempt is never reported as success
    // by a later call.
    _contextBuilt = true;
    return true;
}

bool Game::Start() {
    if (!BuildProjectContext()) return false;

    // This has to precede loading the boot scene, whose component enters this state. The binding
    // is single, so the state resolved here is the one that runs later.
    if (!_startLevel.empty()) _project->Resolve<StateMachine::States::BootstrapState>().SetStartLevel(_startLevel);

    auto& scenes = *_world.GetSystem<engine::SceneManager>();
    if (!_startMap.empty()) {
        // First, so an author's copy of a shipped level plays instead of the shipped one.
        const std::string name = _startLevel;
        const std::string file = _startMap.string();
        // The name and path are captured by value, so later changes to the fields do not affect
        // this source. Any other requested name gets an empty builder, which leaves the request to
        // the sources added after it. The file is read inside the builder, on each load, not here.
        scenes.AddSource([this, name, file](const std::string& requested) -> engine::SceneManager::SceneBuilder {
            if (requested != name) return {};
            return [builder = Services::SceneLoaderService::LevelSceneBuilder(_templates, _content, *_project),
                    file](engine::Scene& scene) { return builder.BuildFromFile(scene, file); };
        });
    }
    scenes.AddSource(engine::assets::SceneFiles::Source(_templates, _content, SCENES_FOLDER, *_project));
    scenes.AddSource(Services::SceneLoaderService::LevelSceneSource::Source(_templates, _content, *_project));
    const std::string boot = Data::ToText(Data::SceneID::BootstrapScene);
    // The boot scene goes through the sources too, so they are all added before this load.
    if (!scenes.LoadSceneNow(boot)) {
        engine::Log::Error("The boot scene '{}' cannot be loaded; the game cannot start", boot);
        return false;
    }
    return true;
}

void Game::SetStartMap(const std::filesystem::path& mapFile) {
    std::error_code ec;
    // Made absolute so that a later change of working directory cannot redirect a restart. If that
    // fails, the path is kept as given. The file name without its extension becomes the level
    // name: maps/Level03.tmx answers to Level03.
    _startMap = std::filesystem::absolute(mapFile, ec);
    if (ec) _startMap = mapFile;
    _startLevel = _startMap.stem().string();
}

// Needs only the prepared content, not the project context, so a map can be checked without
// starting the game.
bool Game::CheckMap(const std::filesystem::path& mapFile, engine::assets::DataErrors& errors) {
    PrepareContent();
    const Services::SceneLoaderService::LevelSceneBuilder builder(_templates, _content, *_project);
    return builder.CheckFile(mapFile.string(), errors);
}

// Each system is added only when the world has none, so one installed beforehand by the caller is
// kept. Input must come before the UI, which receives a pointer to it. The render system is only
// looked up here, never added.
void Game::InstallSystems() {
    if (!_world.GetSystem<engine::routine::RoutineSystem>()) engine::routine::RoutineSystem::Install(_world);
    if (!_world.GetSystem<engine::tween::TweenSystem>()) engine::tween::TweenSystem::Install(_world);
    if (!_world.GetSystem<engine::input::InputSystem>())
        _world.AddSystem<engine::input::InputSystem>(engine::SystemOrder::Input);
    if (!_world.GetSystem<engine::SceneManager>())
        _world.AddSystem<engine::SceneManager>(engine::SystemOrder::SceneLoading);
    if (!_world.GetSystem<engine::physics::PhysicsWorld>())
        engine::physics::PhysicsWorld::Install(_world, (_content.Root() / PHYSICS_LAYERS_FILE).string());
    if (!_world.GetSystem<engine::animation::AnimationSystem>())
        _world.AddSystem<engine::animation::AnimationSystem>(engine::SystemOrder::Animation);
    if (!_world.GetSystem<engine::audio::AudioSystem>())
        Services::Sound::GameAudio::Install(_world, _headless ? engine::audio::OutputMode::Silent
                                                              : engine::audio::OutputMode::Auto);
    if (!_world.GetSystem<engine::ui::UiSystem>())
        _world.AddSystem<engine::ui::UiSystem>(engine::SystemOrder::Ui, _world.GetSystem<engine::input::InputSystem>(),
                                               _world.GetSystem<engine::render::RenderSystem>());
}

// Needs the project context, since the state machine is resolved from it. The menu has its own
// loading state; a name found in SceneID travels as its value (Level03 becomes 4), and any other
// name, such as that of a custom map, travels as text.
void Game::StartLevel(const std::string& sceneName) {
    auto& machine = _project->Resolve<StateMachine::IGameStateMachine>();
    if (sceneName == Data::ToText(Data::SceneID::MainMenuScene)) {
        machine.Enter<StateMachine::States::LoadMainMenuState>();
        return;
    }
    if (auto id = Data::FromText<Data::SceneID>(sceneName)) {
        machine.Enter<StateMachine::States::LoadLevelState, Data::SceneID>(*id);
        return;
    }
    machine.Enter<StateMachine::States::LoadLevelState, std::string>(sceneName);
}

// Everything is bound as an existing instance owned by the world, the platform services or this
// object. Fallback reporters and haptics are stored in the platform services, so they outlive the
// game like the rest.
void Game::BindPlatform() {
    engine::di::Container& c = *_project;
    c.Bind<engine::World>().FromInstance(&_world);
    c.Bind<engine::platform::PreferenceStore>().FromInstance(_platform.preferences.get());
    c.Bind<engine::platform::DeviceInfo>().FromInstance(_platform.device.get());
    // A platform without a reporter (an in-process run) keeps its events in memory.
    if (!_platform.analytics) _platform.analytics = std::make_unique<engine::platform::MemoryAnalyticsReporter>();
    c.Bind<engine::platform::AnalyticsReporter>().FromInstance(_platform.analytics.get());
    c.Bind<engine::assets::ContentRoot>().FromInstance(&_content);
    c.Bind<engine::assets::TemplateLibrary>().FromInstance(&_templates);
    c.Bind<engine::input::InputSystem>().FromInstance(_world.GetSystem<engine::input::InputSystem>());
    // A device without a vibrator (and every test) gets the silent base, which only counts pulses.
    if (!_platform.haptics) _platform.haptics = std::make_unique<engine::platform::Haptics>();
    c.Bind<engine::platform::Haptics>().FromInstance(_platform.haptics.get());
}

} // namespace Tamblor::Code::Infrastructure
