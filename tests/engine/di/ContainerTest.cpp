/*
 * Exercises the dependency injection container: single instances made on demand, contracts cast to
 * their bases, lookup through a parent, failure messages, destruction order and the injection of
 * components in a World. The small types in ditest serve as services and components, and some
 * report what happens to them through static counters or log pointers that a test sets beforehand.
 * Misuse runs through FailureOf, which turns a tripped assert into searchable text. The last two
 * tests build nodes inside a CreationBatch, which holds injection and creation back until the
 * hierarchy stands.
 */
#include "engine/core/Assert.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/di/Installer.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::di;

namespace ditest {

// Makes a failed assert throw for as long as the object lives, so the code under test stops at the
// failure. The handler it replaced is kept in previous and put back by the destructor.
struct ThrowingAsserts {
    AssertHandler previous = SetAssertHandler(
        [](const char*, const std::string& message, const char*, int) { throw std::runtime_error(message); });
    ~ThrowingAsserts() { SetAssertHandler(previous); }
};

// Returns the message of the assert that f trips, or an empty string if f finishes normally. The
// guard restores the handler on both paths. An exception not derived from std::runtime_error
// passes through.
std::string FailureOf(const std::function<void()>& f) {
    ThrowingAsserts asserts;
    try {
        f();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

struct IClock {
    virtual ~IClock() = default;
    virtual int Now() = 0;
};
// The counter is static and outlives each test, so a test that checks it has to zero it first.
struct Clock : IClock {
    static inline int created = 0;
    Clock() { ++created; }
    int Now() override { return 42; }
};

struct ISaver {
    virtual ~ISaver() = default;
};
// A scene binds this in one case, but out of reach of the project object that needs it.
struct IMissing {
    virtual ~IMissing() = default;
};

// Created by the container from its constructor parameters.
struct Saver : ISaver {
    using Inject = engine::di::Inject<IClock&, Container&>;
    // Keeps the addresses it is given so that tests can compare identity. The Container parameter
    // receives the container that makes the object, not the one that was asked.
    Saver(IClock& c, Container& owner) : clock(&c), container(&owner) {}
    IClock* clock;
    Container* container;
};

// Implements two contracts; the second base sits at a non-zero offset.
struct IEnter {
    virtual ~IEnter() = default;
    virtual int Enter() = 0;
};
struct IExit {
    virtual ~IExit() = default;
    virtual int Exit() = 0;
};
struct LoopState : IEnter, IExit {
    int Enter() override { return 1; }
    int Exit() override { return 2; }
};

// Asking by pointer does not make the dependency optional: the misuse cases expect a missing
// binding to fail here too.
struct NeedsMissing {
    using Inject = engine::di::Inject<IMissing*>;
    explicit NeedsMissing(IMissing*) {}
};
// Adds a second level above NeedsMissing, so that the failure message has a chain of two names to
// show.
struct Machine {
    using Inject = engine::di::Inject<NeedsMissing&>;
    explicit Machine(NeedsMissing&) {}
};
// CycleA names this type in its Inject list before it is defined.
struct CycleB;
struct CycleA {
    using Inject = engine::di::Inject<CycleB&>;
    explicit CycleA(CycleB&) {}
};
struct CycleB {
    using Inject = engine::di::Inject<CycleA&>;
    explicit CycleB(CycleA&) {}
};

// The destructor writes through log unchecked, so whoever makes one must set log before it can be
// destroyed.
struct Tracked {
    std::vector<std::string>* log = nullptr;
    std::string tag;
    ~Tracked() { log->push_back(tag); }
};
// Second logs through this same pointer, so the vector has to outlive any container holding either
// object.
struct First {
    static inline std::vector<std::string>* log = nullptr;
    ~First() { log->push_back("first"); }
};
struct Second {
    using Inject = engine::di::Inject<First&>;
    explicit Second(First&) {}
    ~Second() { First::log->push_back("second"); }
};

// Components with deduced injection methods.
struct Bootstrapper : Component, Injectable<Bootstrapper> {
    // Shared by all instances and used without a null check, so it must point at a live vector
    // before such a component is injected.
    static inline std::vector<std::string>* log = nullptr;
    IClock* clock = nullptr;
    ISaver* saver = nullptr;
    // Takes one dependency by reference and one by pointer. Logging the node's name here and in
    // OnCreated lets a test compare the order of the two phases across nodes.
    void Construct(IClock& c, ISaver* s) {
        clock = &c;
        saver = s;
        log->push_back("inject:" + GetNode().Name());
    }
    void OnCreated() override { log->push_back("created:" + GetNode().Name()); }
};
struct Window : Component, Injectable<Window> {
    IExit* exit = nullptr;
    // Named differently from Bootstrapper's Construct; the tests rely on both names being found.
    void Constructor(IExit& e) { exit = &e; }
};
// Has nothing to inject, and must be passed over without an error when its siblings are injected.
struct Plain : Component {};

// Is both the installer and the service it binds, so the bound clock lives only as long as this
// component.
struct RunnerInstaller : Component, IInstaller, IClock {
    int Now() override { return 7; }
    void InstallBindings(Container& c) override { c.Bind<IClock>().FromInstance(this); }
};

} // namespace ditest

using namespace ditest;

TEST(Container, SingleInstanceIsCreatedLazilyAndShared) {
    Clock::created = 0;
    Container project(nullptr, "project");
    project.Bind<IClock>().To<Clock>().AsSingle();
    // Binds the concrete type beside its contract. Both bindings must lead to one object, which
    // the address check below proves.
    project.Bind<Clock>().AsSingle();
    project.Bind<ISaver>().To<Saver>().AsSingle();
    EXPECT_EQ(Clock::created, 0) << "nothing is made at installation";

    IClock& a = project.Resolve<IClock>();
    IClock& b = project.Resolve<IClock>();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(&project.Resolve<Clock>(), &a) << "contracts bound to one type share its instance";
    auto& saver = static_cast<Saver&>(project.Resolve<ISaver>());
    EXPECT_EQ(saver.clock, &a);
    EXPECT_EQ(saver.container, &project);
    // Two requests for IClock, one for Clock and the one made for Saver's constructor add up to a
    // single construction.
    EXPECT_EQ(Clock::created, 1);
}

TEST(Container, SeveralContractsOfOneObjectCastCorrectly) {
    Container c;
    c.Bind<IEnter>().To<LoopState>().AsSingle();
    c.Bind<IExit>().To<LoopState>().AsSingle();
    c.Bind<LoopState>().AsSingle();
    LoopState& state = c.Resolve<LoopState>();
    // IExit is the second base, so the two addresses agree only if the container converts from
    // LoopState properly. An unconverted pointer could reach Enter's slot and return 1 instead of
    // 2.
    EXPECT_EQ(&c.Resolve<IExit>(), static_cast<IExit*>(&state));
    EXPECT_EQ(c.Resolve<IExit>().Exit(), 2);
    EXPECT_EQ(c.Resolve<IEnter>().Enter(), 1);

    // Declared before the container that refers to it, so it outlives d. The container must not
    // delete a bound instance: this one is on the stack.
    LoopState existing;
    Container d;
    d.Bind<IExit>().FromInstance(&existing);
    d.Bind<IEnter>().FromInstance(existing);
    EXPECT_EQ(&d.Resolve<IExit>(), static_cast<IExit*>(&existing));
    EXPECT_EQ(&d.Resolve<IEnter>(), static_cast<IEnter*>(&existing));
}

TEST(Container, SceneSeesProjectBindingsButNotTheReverse) {
    Container project(nullptr, "project");
    project.Bind<IClock>().To<Clock>().AsSingle();
    project.Bind<Saver>().AsSingle();
    Container scene(&project, "scene");
    LoopState exit;
    scene.Bind<IExit>().FromInstance(&exit);

    EXPECT_EQ(&scene.Resolve<IClock>(), &project.Resolve<IClock>());
    EXPECT_EQ(&scene.Resolve<IExit>(), static_cast<IExit*>(&exit));
    // TryResolve answers null for an unbound contract, where Resolve would assert.
    EXPECT_EQ(project.TryResolve<IExit>(), nullptr);
    EXPECT_FALSE(project.HasBinding<IExit>());
    // HasBinding also asks the parent, while HasLocalBinding looks at the scene alone.
    EXPECT_TRUE(scene.HasBinding<IClock>());
    EXPECT_FALSE(scene.HasLocalBinding<IClock>());
    // A project object is made by the project container even when a scene asks for it.
    EXPECT_EQ(scene.Resolve<Saver>().container, &project);
}

TEST(Container, MisuseIsReportedWithReadableTypeNames) {
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> expected;
    };
    LoopState state;
    std::vector<Case> cases{
        {"missing",
         [] {
             Container c(nullptr, "project");
             c.Resolve<IMissing>();
         },
         {"no binding for 'ditest::IMissing'", "'project'"}},
        {"missing deep down",
         [] {
             Container project(nullptr, "project");
             project.Bind<Machine>().AsSingle();
             project.Bind<NeedsMissing>().AsSingle();
             // The request starts in the scene, but Machine is bound in the project, so the
             // message names the project. The chain reads from the type with the unmet need
             // outwards to the one first asked for.
             Container scene(&project, "scene");
             scene.Resolve<Machine>();
         },
         {"no binding for 'ditest::IMissing' in container 'project' (needed by ditest::NeedsMissing <- "
          "ditest::Machine)"}},
        {"scene binding invisible to a project object",
         [] {
             Container project(nullptr, "project");
             project.Bind<NeedsMissing>().AsSingle();
             Container scene(&project, "scene");
             // This method is never run: the project makes NeedsMissing and does not look down
             // into its scenes.
             scene.Bind<IMissing>().FromMethod([](Container&) { return std::make_unique<IMissing>(); });
             scene.Resolve<NeedsMissing>();
         },
         {"no binding for 'ditest::IMissing' in container 'project'"}},
        {"twice",
         [&] {
             Container c;
             c.Bind<IExit>().FromInstance(&state);
             // A second binding for the same contract fails at once, even though it comes from a
             // different kind of source.
             c.Bind<IExit>().To<LoopState>();
         },
         {"'ditest::IExit' is already bound"}},
        {"cycle",
         [] {
             Container c;
             c.Bind<CycleA>().AsSingle();
             c.Bind<CycleB>().AsSingle();
             c.Resolve<CycleA>();
         },
         {"circular dependency: ditest::CycleA <- ditest::CycleB <- ditest::CycleA"}},
        {"null instance",
         [] {
             Container c;
             c.Bind<IExit>().FromInstance(static_cast<LoopState*>(nullptr));
         },
         {"FromInstance(nullptr) for 'ditest::IExit'"}},
        {"component needs a missing binding",
         [] {
             World world;
             Container c;
             world.SetDefaultInjector(c.MakeInjector());
             // No batch is open, so injection happens inside AddComponent and the failure surfaces
             // there.
             world.CreateNode("w")->AddComponent<Window>();
         },
         {"no binding for 'ditest::IExit'", "needed by ditest::Window"}},
    };
    for (auto& test : cases) {
        std::string failure = FailureOf(test.act);
        // Stops the test here, since an unreported misuse leaves no message to search.
        ASSERT_FALSE(failure.empty()) << test.what;
        for (auto& part : test.expected)
            EXPECT_NE(failure.find(part), std::string::npos) << test.what << ": " << failure;
    }
}

TEST(Container, ObjectsAreDestroyedInReverseOrderOfCreation) {
    // Lives outside the inner block because the destructors write to it when the container goes.
    std::vector<std::string> log;
    First::log = &log;
    {
        Container c;
        c.Bind<Second>().AsSingle();
        c.Bind<First>().AsSingle();
        c.Bind<Tracked>().FromMethod([&](Container&) {
            auto t = std::make_unique<Tracked>();
            t->log = &log;
            t->tag = "method";
            return t;
        });
        // Second needs First, so First is finished before it, although it was bound later. Tracked
        // is made last, giving the order first, second, method, and destruction runs it backwards.
        c.Resolve<Second>();
        c.Resolve<Tracked>();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"method", "second", "first"}));
}

TEST(Container, SceneComponentsAreInjectedInHierarchyOrderBeforeAnyCreation) {
    std::vector<std::string> log;
    Bootstrapper::log = &log;
    World world;
    Container project(nullptr, "project");
    project.Bind<IClock>().To<Clock>().AsSingle();
    project.Bind<ISaver>().To<Saver>().AsSingle();
    world.SetDefaultInjector(project.MakeInjector());

    Scene& scene = world.CreateScene("Level");
    auto sceneContainer = std::make_shared<Container>(&project, "scene Level");
    LoopState exit;
    sceneContainer->Bind<IExit>().FromInstance(&exit);
    // Attached before any node exists, so that Window finds IExit, which is bound only in the
    // scene's container. The clock and saver still come from the project.
    Container::AttachToScene(scene, sceneContainer);
    Bootstrapper* child = nullptr;
    Window* window = nullptr;
    {
        // Injection waits for the end of this block. Without the batch, root would be injected and
        // created before a existed, and the log would alternate.
        CreationBatch batch(world);
        Node* root = world.CreateNode("root", scene);
        root->AddComponent<Bootstrapper>();
        Node* a = world.CreateNode("a", root);
        child = a->AddComponent<Bootstrapper>();
        a->AddComponent<Plain>();
        window = world.CreateNode("b", root)->AddComponent<Window>();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"inject:root", "inject:a", "created:root", "created:a"}));
    EXPECT_EQ(child->clock, &project.Resolve<IClock>());
    EXPECT_EQ(child->saver, &project.Resolve<ISaver>());
    EXPECT_EQ(window->exit, static_cast<IExit*>(&exit));

    // The scene owns its container: it goes with the scene.
    std::weak_ptr<Container> weak = sceneContainer;
    // Drops the test's own reference, leaving the scene's as the last. Switching to another scene
    // and ticking once must then release it.
    sceneContainer.reset();
    world.SetActiveScene(scene);
    world.SetActiveScene(world.CreateScene("Next"));
    world.Tick(0.016f);
    EXPECT_TRUE(weak.expired());
}

TEST(Container, InstallerComponentsBindBeforeTheirSiblingsAreInjected) {
    std::vector<std::string> log;
    Bootstrapper::log = &log;
    World world;
    Container project(nullptr, "project");
    project.Bind<ISaver>().To<Saver>().AsSingle();
    world.SetDefaultInjector(project.MakeInjector());
    Bootstrapper* boot = nullptr;
    RunnerInstaller* installer = nullptr;
    {
        CreationBatch batch(world);
        Node* context = world.CreateNode("context");
        installer = context->AddComponent<RunnerInstaller>();
        boot = world.CreateNode("boot", context)->AddComponent<Bootstrapper>();
        // Has to run while the batch is open: the project has no IClock until the installer binds
        // it, and boot's injection at the end of the block needs one.
        RunInstallers(*context, project);
    }
    EXPECT_EQ(boot->clock, static_cast<IClock*>(installer));
    EXPECT_EQ(boot->clock->Now(), 7);
}
