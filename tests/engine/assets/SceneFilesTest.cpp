/*
 * Loads scenes from content files through the scene manager and checks which container serves
 * their components. The scene's installer gets its tracker from a content field and binds it in
 * the scene container, whose parent is the project container with the clock. A door in the same
 * scene then needs one object from each of them. Loading a second, empty scene shows that the
 * first one's components go away with it.
 */
#include "support/AssetTestTypes.h"
#include "support/TempContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentRoot.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::assets;
using namespace assettest;

namespace {

// Counts its living instances, which lets the test see that an unloaded scene has really freed its
// components.
struct Tracker : Component {
    static inline int alive = 0;
    Tracker() { ++alive; }
    ~Tracker() override { --alive; }
};

// Binds a component of its scene, named by a content field, into the scene's container.
struct LevelInstaller : Component, di::IInstaller {
    Tracker* _tracker = nullptr;
    // Relies on _tracker being filled from the content already, so field references have to be
    // resolved before the installers run.
    void InstallBindings(di::Container& c) override { c.Bind<Tracker>().FromInstance(_tracker); }
    static void DescribeFields(ComponentType<LevelInstaller>& t) { t.Field("_tracker", &LevelInstaller::_tracker); }
};

struct Door : Component, di::Injectable<Door> {
    Tracker* tracker = nullptr;
    IClock* clock = nullptr;
    bool trackerSeenAtCreation = false;
    void Construct(Tracker& t, IClock& c) {
        tracker = &t;
        clock = &c;
    }
    // Stays false if creation were to come before Construct, which makes the order visible to the
    // test.
    void OnCreated() override { trackerSeenAtCreation = tracker != nullptr; }
};

} // namespace

TEST(SceneFiles, SceneContainerSeesItsInstallerAndTheProjectAndGoesWithTheScene) {
    TempContent temp;
    temp.Write("scenes/Level01.json", R"({"name": "Level01", "nodes": [
        {"name": "Context", "components": [{"type": "LevelInstaller", "fields": {"_tracker": "Logic"}}]},
        {"name": "Logic", "components": [{"type": "Tracker"}]},
        {"name": "Exit", "components": [{"type": "Door"}]}]})");
    temp.Write("scenes/Empty.json", R"({"nodes": []})");
    ComponentRegistry registry;
    registry.Register<LevelInstaller>("LevelInstaller");
    registry.Register<Tracker>("Tracker");
    registry.Register<Door>("Door");
    ContentRoot content(temp.dir);
    TemplateLibrary library(content, registry, "templates");

    World world;
    di::Container project(nullptr, "project");
    project.Bind<IClock>().To<Clock>().AsSingle();
    // Set before the scene loads, so that the world has an injector leading to the project's
    // bindings.
    world.SetDefaultInjector(project.MakeInjector());
    auto& scenes = world.AddSystem<SceneManager>(SystemOrder::SceneLoading);
    scenes.AddSource(SceneFiles::Source(library, content, "scenes", project));

    // This path would lead back to a file that exists, so the refusal is about the name and not
    // about a missing file.
    EXPECT_FALSE(scenes.CanLoad("../scenes/Level01"));
    EXPECT_FALSE(scenes.CanLoad("Level02"));
    ASSERT_TRUE(scenes.LoadSceneNow("Level01"));
    Scene& level = world.ActiveScene();
    auto* door = level.Find("Exit")->GetComponent<Door>();
    EXPECT_EQ(door->tracker, level.Find("Logic")->GetComponent<Tracker>());
    EXPECT_EQ(door->clock, &project.Resolve<IClock>());
    EXPECT_TRUE(door->trackerSeenAtCreation);
    EXPECT_FALSE(project.HasBinding<Tracker>()) << "scene bindings stay in the scene";

    ASSERT_TRUE(scenes.LoadSceneNow("Empty"));
    // The count is taken after a frame has run, which leaves the world time to finish the removal
    // of the old scene.
    world.Tick(0.016f);
    EXPECT_EQ(Tracker::alive, 0);
    EXPECT_EQ(world.ActiveScene().Name(), "Empty");
}
