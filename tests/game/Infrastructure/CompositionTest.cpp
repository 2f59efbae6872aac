/*
 * Checks how the game's services are wired together in the project container and how the game
 * boots from it. The first tests build the container by hand or start the whole game over
 * in-memory platform services, then compare addresses to show that an interface leads to one
 * shared object. The others drive the update hub, the routine runner and the injecting factory,
 * using small components that record what they were given. Order matters in the setup: component
 * types are registered before a template naming them is loaded, and bindings exist before the
 * objects that ask for them are resolved. Frames pass only when a test ticks the world.
 */
#include "Code/Extensions/Utils.h"
#include "Code/Infrastructure/Services/SaveLoadService/PlayerProgress.h"
#include "Code/Infrastructure/DI/Installers/ProjectContextInstaller.h"
#include "Code/Infrastructure/ComponentModules.h"
#include "Code/Infrastructure/Game.h"
#include "Code/Infrastructure/Services/InjectingFactory/IInjectingFactory.h"
#include "Code/Infrastructure/Services/ProjectData/ProjectDataService.h"
#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"
#include "Code/Infrastructure/StateMachine/GameStateMachine.h"
#include "Code/Infrastructure/StateMachine/States/BootstrapState.h"
#include "Code/Infrastructure/StateMachine/States/GameLoopState.h"
#include "Code/Infrastructure/StateMachine/States/LoadLevelState.h"
#include "Ostrevin/Code/Infrastructure/Services/UpdateBehaviorService/UpdateBehaviour.h"

#include "engine/assets/TemplateInstantiator.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/di/Injectable.h"
#include "engine/di/Installer.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/ManualUtcClock.h"
#include "engine/platform/MemoryAnalyticsReporter.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PlatformServices.h"
#include "engine/routine/RoutineSystem.h"
#include "engine/routine/Wait.h"

#include "engine/tween/TweenSystem.h"

#include <gtest/gtest.h>

using namespace Tamblor::Code::Infrastructure;
using Ostrevin::Code::Infrastructure::Services::UpdateBehaviorService::IUpdateBehaviourService;
using Ostrevin::Code::Infrastructure::Services::UpdateBehaviorService::UpdateBehaviour;

namespace {

// The device is built last because it takes the preferences and the clock, which must exist by
// then. Returning the struct moves only the owning pointers, so the objects themselves keep their
// addresses.
engine::platform::PlatformServices InMemoryPlatform() {
    engine::platform::PlatformServices p;
    p.clock = std::make_unique<engine::platform::ManualUtcClock>();
    p.preferences = std::make_unique<engine::platform::MemoryPreferenceStore>();
    p.device = std::make_unique<engine::platform::DeviceInfo>(*p.preferences, *p.clock);
    p.analytics = std::make_unique<engine::platform::MemoryAnalyticsReporter>();
    return p;
}

// The cast is unchecked and holds only for a platform from InMemoryPlatform, whose preferences are
// a MemoryPreferenceStore. A test with another store has to count differently, as the boot test
// does through the inner store.
int Writes(engine::platform::PlatformServices& p) {
    return static_cast<engine::platform::MemoryPreferenceStore&>(*p.preferences).WriteCount();
}

// Keeps each text written under the progress key, leaving out writes that repeat the text before them.
struct ProgressHistory final : engine::platform::PreferenceStore {
    // Does the real storing. Its write count includes the repeated writes that the list of texts
    // leaves out, so the two answer different questions.
    engine::platform::MemoryPreferenceStore inner;
    std::vector<std::string> texts;
    std::optional<std::string> Get(const std::string& key) const override { return inner.Get(key); }
    bool Set(const std::string& key, const std::string& value) override {
        // Compares with the last text only, so going from A to B and back to A is kept as three
        // entries. Writes under other keys are stored but not listed.
        if (key == "PlayerProgress" && (texts.empty() || texts.back() != value)) texts.push_back(value);
        return inner.Set(key, value);
    }
    bool Delete(const std::string& key) override { return inner.Delete(key); }
};

} // namespace

// Instantiates the project context by hand, without the Game class, to see what installation alone
// does and what is made on first request.
TEST(Composition, NothingIsMadeAtInstallationAndEverySingleIsShared) {
    engine::World world;
    auto platform = InMemoryPlatform();
    engine::assets::ContentRoot content(TAMBLOR_CONTENT_DIR);
    engine::assets::ComponentRegistry registry;
    RegisterContentComponents(registry);
    engine::assets::TemplateLibrary templates(content, registry, Game::TEMPLATES_FOLDER);
    engine::di::Container project(nullptr, "project");
    // FromInstance is given plain pointers to objects that this test owns. They are declared
    // before the container, so they are destroyed after it.
    project.Bind<engine::World>().FromInstance(&world);
    project.Bind<engine::platform::PreferenceStore>().FromInstance(platform.preferences.get());
    project.Bind<engine::platform::DeviceInfo>().FromInstance(platform.device.get());
    project.Bind<engine::platform::AnalyticsReporter>().FromInstance(platform.analytics.get());
    project.Bind<engine::assets::ContentRoot>().FromInstance(&content);
    project.Bind<engine::assets::TemplateLibrary>().FromInstance(&templates);
    engine::tween::TweenSystem::Install(world);
    engine::LogCapture log;
    // Has to be set before the context is instantiated, so that objects made in this world are
    // injected from the project container.
    world.SetDefaultInjector(project.MakeInjector());

    // No input system is bound yet: the context installs and injects all the same, because the input
    // facade (and the game-loop state and the machine that need it) are made on first request only.
    auto context = templates.Get(Game::PROJECT_CONTEXT_TEMPLATE);
    ASSERT_TRUE(context);
    engine::assets::InstantiateOptions options;
    options.scene = &world.PersistentScene();
    // Runs the installers once the nodes exist but before their components are injected, so that a
    // component can ask for something that an installer on the same object binds.
    options.beforeInjection = [&](engine::Node& root) { engine::di::RunInstallers(root, project); };
    engine::Node* root = engine::assets::TemplateInstantiator::Instantiate(world, *context, options);
    ASSERT_NE(root, nullptr);
    // No service has written to the store, which making the saved record would have done.
    EXPECT_EQ(Writes(platform), 0);
    // The interface must lead to the component sitting on the context object, not to a second hub
    // that would never be part of the world.
    EXPECT_EQ(&project.Resolve<IUpdateBehaviourService>(), root->GetComponent<UpdateBehaviour>());
    // The cast turns the component pointer into a pointer to its interface part, so both sides are
    // addresses of the same type. A missing component would give null and fail the check.
    EXPECT_EQ(&project.Resolve<Services::ProjectData::IProjectDataService>(),
              static_cast<Services::ProjectData::IProjectDataService*>(
                  root->GetComponent<Services::ProjectData::ProjectDataService>()));
    EXPECT_EQ(&project.Resolve<Services::RoutineRunner::IRoutineRunner>(),
              root->GetComponent<DI::Installers::ProjectContextInstaller>());

    // Bound just in time: the next request builds the machine together with the states that need
    // input.
    auto& input = world.AddSystem<engine::input::InputSystem>(engine::SystemOrder::Input);
    project.Bind<engine::input::InputSystem>().FromInstance(&input);
    auto& machine = project.Resolve<StateMachine::IGameStateMachine>();
    EXPECT_EQ(&machine, &project.Resolve<StateMachine::IGameStateMachine>());
    // The machine holds the very states the container hands out.
    machine.Enter<StateMachine::States::LoadLevelState, Data::SceneID>(Data::SceneID::Level02);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Information, "Loading scene Level02"));
    // Compares addresses through the common state interface. If the machine had made its own
    // states, entering the level would still log the load, but this check would fail.
    EXPECT_EQ(static_cast<StateMachine::GameStateMachine&>(machine).ActiveState(),
              static_cast<StateMachine::IExitableState*>(&project.Resolve<StateMachine::States::LoadLevelState>()));
    EXPECT_EQ(&project.Resolve<Services::SaveLoadService::IPersistentProgressService>(),
              &project.Resolve<Services::SaveLoadService::IPersistentProgressService>());
}

// Follows the saved record from the first frame on, comparing whole texts, so an extra or missing
// change to it during boot shows up.
TEST(Composition, TheGameBootsOnItsFirstFrameAndSharesOneRecord) {
    engine::World world;
    engine::platform::PlatformServices platform;
    platform.clock = std::make_unique<engine::platform::ManualUtcClock>();
    // The platform takes ownership of the store two lines below; this plain pointer only lets the
    // test read it, and it stays valid as long as the platform does.
    auto* history = new ProgressHistory;
    platform.preferences.reset(history);
    // Made after the store is in place, because it is handed a reference to it.
    platform.device = std::make_unique<engine::platform::DeviceInfo>(*platform.preferences, *platform.clock);
    engine::LogCapture log;
    Game game(world, platform);
    ASSERT_TRUE(game.Start());
    EXPECT_TRUE(history->texts.empty()); // the boot component waits for its first frame
    world.Tick(1 / 60.0f);
    // The new record, then the same with the session counted. (The sound service also stores the
    // record while applying the saved volumes; those writes repeat the text before them.)
    Services::SaveLoadService::PlayerProgress fresh;
    // The expected text comes from serialising a fresh record with the game's own function, so the
    // test keeps up when members are added to the record.
    const std::string first = Tamblor::Code::Extensions::Utils::ToJson(fresh);
    fresh.LevelProgress.UpdateSesstionNumber();
    // Exactly two distinct texts in this order: the untouched record, then the one with the
    // session number updated.
    EXPECT_EQ(history->texts, (std::vector<std::string>{first, Tamblor::Code::Extensions::Utils::ToJson(fresh)}));

    auto& project = game.ProjectContainer();
    auto* record = project.Resolve<Services::SaveLoadService::IPersistentProgressService>().Progress();
    ASSERT_NE(record, nullptr);
    // The wallet writes into the same record and saves it whole.
    const int writes = history->inner.WriteCount();
    project.Resolve<Services::ProjectData::IProjectDataService>().AddCoins(3);
    // The pointer was taken before the coins were added, so seeing 3 through it proves that the
    // wallet changes this record and not a copy.
    EXPECT_EQ(record->LevelProgress.CoinsCollected(), 3);
    // One call makes one write, so the coins are not saved twice.
    EXPECT_EQ(history->inner.WriteCount(), writes + 1);
    EXPECT_NE(history->texts.back().find("\"_coinsCollected\":3,"), std::string::npos);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Information, "Loading scene Level01"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0u);
}

// The address of the token identifies the subscriber. One token serves all three events, and each
// has to be unsubscribed separately with that same address.
TEST(Composition, UpdateHubRaisesOnlyWhatIsSubscribed) {
    engine::World world;
    auto* hub = world.CreateNode("Hub")->AddComponent<UpdateBehaviour>();
    IUpdateBehaviourService& service = *hub;
    std::vector<std::string> calls;
    world.Tick(0.05f); // nobody listens: nothing happens
    int token = 0;
    service.SubscribeFrameEvent(&token, [&] { calls.push_back("frame"); });
    service.SubscribePhysicsStepEvent(&token, [&] { calls.push_back("physics"); });
    service.SubscribeLateFrameEvent(&token, [&] { calls.push_back("late"); });
    world.Tick(0.02f);
    // One tick must raise each event once, with the physics step before the frame and the late
    // frame last.
    EXPECT_EQ(calls, (std::vector<std::string>{"physics", "frame", "late"}));
    service.UnsubscribeFrameEvent(&token);
    service.UnsubscribePhysicsStepEvent(&token);
    service.UnsubscribeLateFrameEvent(&token);
    // Emptied so that the last check sees only calls made after unsubscribing.
    calls.clear();
    world.Tick(0.02f);
    EXPECT_TRUE(calls.empty());
}

// The runner is the installer component itself, used here without any installation, since starting
// routines needs only its node and the routine system.
TEST(Composition, RoutineRunnerRunsRoutinesForObjectsThatAreNotComponents) {
    engine::World world;
    // There is no Game in this test to set up the system that resumes routines, so it is installed
    // by hand before the first routine starts.
    engine::routine::RoutineSystem::Install(world);
    auto* installer = world.CreateNode("Context")->AddComponent<DI::Installers::ProjectContextInstaller>();
    Services::RoutineRunner::IRoutineRunner& runner = *installer;
    int ticks = 0;
    // The counter is passed as a parameter and not captured, because a coroutine keeps its
    // parameters in its own frame while captures stay in the lambda object. The reference still
    // needs the counter to outlive the routine.
    auto counting = [](int& n) -> engine::routine::Routine {
        for (;;) {
            ++n;
            co_await engine::routine::NextFrame{};
        }
    };
    auto handle = runner.StartRoutine(counting(ticks));
    world.Tick(0.02f);
    world.Tick(0.02f);
    // The routine runs up to its first wait as soon as it is started, giving 1, and each of the
    // two ticks resumes it once: 1 + 2 = 3.
    EXPECT_EQ(ticks, 3);
    // The loop has no end of its own, so stopping it is what ends it. The following tick must
    // leave the count at 3.
    runner.StopRoutine(handle);
    world.Tick(0.02f);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(handle.IsRunning());
}

namespace {

// Records which progress service it was given and whether that happened before OnCreated, so a
// test can check the order as well as the value.
struct Marker : engine::Component, engine::di::Injectable<Marker> {
    Services::SaveLoadService::IPersistentProgressService* progress = nullptr;
    bool injectedBeforeCreated = false;
    void Construct(Services::SaveLoadService::IPersistentProgressService& p) { progress = &p; }
    // Looks at the pointer at this moment only; an injection that came later would set the pointer
    // but leave the flag false.
    void OnCreated() override { injectedBeforeCreated = progress != nullptr; }
};
// Stands for a component that the template does not have; no test registers it or names it in
// template text.
struct Missing : engine::Component {};
// Notes the container that injected it.
struct ContainerProbe : engine::Component, engine::di::Injectable<ContainerProbe> {
    // Asking for the container itself yields the one doing the injecting, which tells the
    // project's container from a scene's.
    engine::di::Container* container = nullptr;
    void Construct(engine::di::Container& c) { container = &c; }
};

} // namespace

// Covers the forms with and without a component type, a parent, a position and a rotation, all
// from one template.
TEST(Composition, InjectingFactoryMakesInjectedObjectsInEveryForm) {
    engine::World world;
    auto platform = InMemoryPlatform();
    Game game(world, platform);
    // Registered in the game's own registry, which the loader below also uses; without it the type
    // name in the template text could not be resolved.
    game.Registry().Register<Marker>("Marker");
    ASSERT_TRUE(game.Start());
    engine::assets::TemplateLoader loader(game.Registry());
    engine::assets::DataErrors errors;
    auto crate = loader.LoadTemplateText(R"({"name": "Crate", "transform": {"position": {"x": 1, "y": 2}},
        "components": [{"type": "Marker"}], "children": [{"name": "Lid"}]})",
                                         "Crate", "test", errors);
    ASSERT_TRUE(crate) << errors.Text();
    auto& factory = game.ProjectContainer().Resolve<Services::InjectingFactory::IInjectingFactory>();
    auto& progress = game.ProjectContainer().Resolve<Services::SaveLoadService::IPersistentProgressService>();
    engine::Node* parent = world.CreateNode("Parent");
    // Moved away from the origin so that positions relative to the parent and positions in the
    // world give different numbers.
    parent->SetPosition({10, 0, 0});

    engine::Node* plain = factory.Instantiate(*crate);
    engine::Node* child = factory.Instantiate(*crate, parent);
    Marker* a = factory.Instantiate<Marker>(*crate);
    Marker* b = factory.Instantiate<Marker>(*crate, parent);
    Marker* c = factory.Instantiate<Marker>(*crate, engine::Vec3{5, 6, 0}, parent);
    Marker* d = factory.Instantiate<Marker>(*crate, engine::Vec3{-3, 4, 0}, 90.0f, nullptr);
    for (engine::Node* n : {plain, child}) {
        ASSERT_NE(n, nullptr);
        EXPECT_NE(n->Find("Lid"), nullptr);
        EXPECT_EQ(n->GetComponent<Marker>()->progress, &progress);
    }
    for (Marker* m : {a, b, c, d}) {
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->progress, &progress);
        // Components may rely on their services in OnCreated, so injection has to come first.
        EXPECT_TRUE(m->injectedBeforeCreated);
    }
    EXPECT_EQ(plain->Parent(), nullptr);
    EXPECT_EQ(child->Parent(), parent);
    // Without an explicit position the template's own one counts from the parent: 10 + 1 = 11 and
    // 0 + 2 = 2.
    EXPECT_EQ(child->Position(), (engine::Vec3{11, 2, 0}));
    // An explicit position is a world position. Taken relative to the parent it would have ended
    // at x = 15.
    EXPECT_EQ(c->GetNode().Position(), (engine::Vec3{5, 6, 0}));
    EXPECT_EQ(c->GetNode().Rotation(), 0.0f);
    EXPECT_EQ(d->GetNode().Position(), (engine::Vec3{-3, 4, 0}));
    EXPECT_FLOAT_EQ(d->GetNode().Rotation(), 90.0f);
    // A template without the asked-for component still makes its object.
    const size_t roots = world.ActiveScene().Roots().size();
    // The null result speaks only of the component. The object has been made and stays in the
    // scene, as the root count rising by one shows, and the caller gets no pointer to it.
    EXPECT_EQ(factory.Instantiate<Missing>(*crate), nullptr);
    EXPECT_EQ(world.ActiveScene().Roots().size(), roots + 1);
}

// Two containers are in play, the project's and a child of it attached to the level, and the probe
// tells which one did the injecting.
TEST(Composition, InjectingFactoryInjectsFromTheProjectContainerEvenInsideALevelScene) {
    engine::World world;
    auto platform = InMemoryPlatform();
    Game game(world, platform);
    game.Registry().Register<ContainerProbe>("ContainerProbe");
    ASSERT_TRUE(game.Start());
    engine::assets::TemplateLoader loader(game.Registry());
    engine::assets::DataErrors errors;
    auto probe = loader.LoadTemplateText(R"({"name": "Probe", "components": [{"type": "ContainerProbe"}]})", "Probe",
                                         "test", errors);
    ASSERT_TRUE(probe) << errors.Text();
    engine::Scene& level = world.CreateScene("Level");
    // The project container is the parent, so the two are related but have separate addresses,
    // which the checks below compare.
    auto sceneContainer = std::make_shared<engine::di::Container>(&game.ProjectContainer(), "scene Level");
    engine::di::Container::AttachToScene(level, sceneContainer);
    // New nodes without a parent go to the active scene, so this must come before the holder is
    // created; the assertion after it confirms that.
    world.SetActiveScene(level);
    engine::Node* inLevel = world.CreateNode("Holder");
    ASSERT_EQ(inLevel->GetScene(), &level);

    auto& factory = game.ProjectContainer().Resolve<Services::InjectingFactory::IInjectingFactory>();
    ContainerProbe* made = factory.Instantiate<ContainerProbe>(*probe, inLevel);
    ASSERT_NE(made, nullptr);
    // The object sits under a node of the level, yet the factory injects from the container it was
    // resolved from, so things bound only in the level are not available to what it makes.
    EXPECT_EQ(made->container, &game.ProjectContainer());
    // A component the scene makes itself still takes the scene's container.
    auto* own = world.CreateNode("Own", inLevel)->AddComponent<ContainerProbe>();
    // Lets a frame pass before the check, so it does not depend on the injection being finished
    // inside AddComponent.
    world.Tick(0.02f);
    EXPECT_EQ(own->container, sceneContainer.get());
}
