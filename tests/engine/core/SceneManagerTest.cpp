/*
 * Loads scenes by name through a source registered with the scene manager. The source returns a
 * builder for names it knows, the manager runs that builder to fill the scene, and a probe
 * component logs when content is created and destroyed. An asynchronous load only takes effect
 * when the world ticks, so the checks sit on both sides of a tick.
 */
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
struct Probe : Component {
    std::vector<std::string>* log;
    std::string tag;
    Probe(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {}
    void OnCreated() override { log->push_back(tag + ":created"); }
    void OnDestroyed() override { log->push_back(tag + ":destroyed"); }
};
} // namespace

TEST(SceneManager, AsyncLoadReplacesTheActiveSceneAFrameLaterKeepingPersistentNodes) {
    std::vector<std::string> log; // outlives the world: teardown still writes to it
    World world;
    auto& scenes = world.AddSystem<SceneManager>(SystemOrder::SceneLoading);
    scenes.AddSource([&](const std::string& name) -> SceneManager::SceneBuilder {
        // An empty builder tells the manager that this source does not have the scene.
        if (name != "A" && name != "B") return {};
        // The name is copied because the builder runs after this call has returned; the world and
        // log are captured by reference and outlive it.
        return [&, name](Scene& scene) {
            world.CreateNode("root", scene)->AddComponent<Probe>(&log, name);
            return true;
        };
    });
    Node* keep = world.CreateNode("keep");
    world.MarkPersistent(*keep);
    ASSERT_TRUE(scenes.LoadSceneNow("A"));
    EXPECT_EQ(scenes.ActiveSceneName(), "A");

    auto op = scenes.LoadSceneAsync("B");
    ASSERT_NE(op, nullptr);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(scenes.ActiveSceneName(), "A");
    world.Tick(1 / 60.f);
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(op->succeeded);
    EXPECT_EQ(scenes.ActiveSceneName(), "B");
    // The old scene is torn down before the new one is built, so the two contents do not exist
    // side by side.
    std::vector<std::string> expected{"A:created", "A:destroyed", "B:created"};
    EXPECT_EQ(log, expected);
    EXPECT_NE(world.PersistentScene().Find("keep"), nullptr);
}

TEST(SceneManager, UnknownNameLoadsNothing) {
    World world;
    auto& scenes = world.AddSystem<SceneManager>(SystemOrder::SceneLoading);
    world.CreateNode("stay");
    // An unknown name gives no operation to wait on, and the following tick must leave the current
    // scene as it was.
    EXPECT_EQ(scenes.LoadSceneAsync("Nowhere"), nullptr);
    world.Tick(1 / 60.f);
    EXPECT_NE(world.ActiveScene().Find("stay"), nullptr);
}
