/*
 * Pins down the order in which a world calls component hooks and tears down nodes, scenes and
 * systems. Components append a tagged line to a shared log on each hook, the test ticks the world,
 * and the log is compared with the exact expected sequence. Other tests watch handles, which must
 * turn empty once their target is gone. Logs are declared before the world because destruction
 * writes to them as well.
 */
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Writes one "tag:hook" line per callback, so a single log shows the order across several
// components. The log is borrowed, not owned.
struct Recorder : Component {
    std::vector<std::string>* log;
    std::string tag;
    Recorder(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {}
    void OnCreated() override { log->push_back(tag + ":created"); }
    void OnEnabled() override { log->push_back(tag + ":enabled"); }
    void OnDisabled() override { log->push_back(tag + ":disabled"); }
    void OnFirstFrame() override { log->push_back(tag + ":first"); }
    void OnFrame() override { log->push_back(tag + ":frame"); }
    void OnAfterFrame() override { log->push_back(tag + ":after"); }
    void OnDestroyed() override { log->push_back(tag + ":destroyed"); }
};

// Copies the log without the entries that contain the text. It matches anywhere in an entry, not
// just at the end, so a tag such as "keep" works as well as a hook name.
std::vector<std::string> Without(const std::vector<std::string>& log, const std::string& suffix) {
    std::vector<std::string> out;
    for (auto& s : log)
        if (s.find(suffix) == std::string::npos) out.push_back(s);
    return out;
}

} // namespace

TEST(Lifecycle, InjectionThenCreatedThenFirstFrameThenFrame) {
    std::vector<std::string> log; // outlives the world: teardown still writes to it
    World world;
    world.SetDefaultInjector([&](Component&) { log.push_back("inject"); });
    Node* n = world.CreateNode("n");
    n->AddComponent<Recorder>(&log, "a");
    world.Tick(0.016f);
    // One tick is enough for the whole start-up: the first-frame hook and the ordinary frame hooks
    // run in the same tick.
    std::vector<std::string> expected{"inject", "a:created", "a:enabled", "a:first", "a:frame", "a:after"};
    EXPECT_EQ(log, expected);
}

TEST(Lifecycle, BatchInjectsEveryComponentBeforeAnyCreation) {
    std::vector<std::string> log; // outlives the world: teardown still writes to it
    World world;
    // The cast holds only because each component in this world is a Recorder; adding another type
    // to this test would make it invalid.
    world.SetDefaultInjector([&](Component& c) { log.push_back("inject:" + static_cast<Recorder&>(c).tag); });
    {
        // The batch holds back injection and creation until it leaves scope, so a component can be
        // injected with references to others in the batch before any OnCreated runs.
        CreationBatch batch(world);
        Node* root = world.CreateNode("root");
        root->AddComponent<Recorder>(&log, "a");
        world.CreateNode("child", root)->AddComponent<Recorder>(&log, "b");
    }
    // Injection finishes for the whole batch first. After that each component is created and
    // enabled as a pair, so a is already enabled when b:created is written.
    std::vector<std::string> expected{"inject:a", "inject:b", "a:created", "a:enabled", "b:created", "b:enabled"};
    EXPECT_EQ(log, expected);
}

TEST(Lifecycle, DestructionIsDeferredToEndOfFrameAndRunsOnce) {
    std::vector<std::string> log; // outlives the world: teardown still writes to it
    World world;
    Node* n = world.CreateNode("n");
    auto* r = n->AddComponent<Recorder>(&log, "a");
    Handle<Node> handle(n);
    Handle<Recorder> rh(r);
    world.Tick(0.016f);
    // Drops the start-up entries and the first frame, leaving only what happens from the killing
    // frame on.
    log.clear();

    struct Killer : Component {
        Handle<Node> target; // the killer lives on after its victim
        explicit Killer(Node* t) : target(t) {}
        void OnFrame() override {
            GetWorld().Destroy(target.Get());
            GetWorld().Destroy(target.Get()); // twice: still one OnDestroyed
        }
    };
    world.CreateNode("k")->AddComponent<Killer>(n);
    world.Tick(0.016f);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(rh);
    // The victim ran OnFrame before the killer (creation order); once marked, its hooks stop, and it dies
    // at the end of the frame.
    std::vector<std::string> expected{"a:frame", "a:disabled", "a:destroyed"};
    EXPECT_EQ(log, expected);
    // The killer runs again with an emptied handle, so Destroy receives null. The log must not
    // grow.
    world.Tick(0.016f);
    EXPECT_EQ(log.size(), expected.size());
}

TEST(Lifecycle, ComponentCreatedDuringFrameStartsBeforeItsFirstFrame) {
    std::vector<std::string> log; // outlives the world: teardown still writes to it
    World world;
    struct Spawner : Component {
        std::vector<std::string>* log;
        bool done = false;
        explicit Spawner(std::vector<std::string>* l) : log(l) {}
        void OnFrame() override {
            // Without this flag a new Recorder would be added on each tick and the second log
            // would not match.
            if (done) return;
            done = true;
            GetNode().AddComponent<Recorder>(log, "late");
        }
    };
    world.CreateNode("s")->AddComponent<Spawner>(&log);
    world.Tick(0.016f);
    // A component added during a frame is created and enabled straight away but sits out the rest
    // of that frame: no first, frame or after entry appears until the next tick.
    std::vector<std::string> firstFrame{"late:created", "late:enabled"};
    EXPECT_EQ(log, firstFrame);
    world.Tick(0.016f);
    std::vector<std::string> expected{"late:created", "late:enabled", "late:first", "late:frame", "late:after"};
    EXPECT_EQ(log, expected);
}

TEST(Lifecycle, InactiveNodeDefersCreationUntilActivated) {
    std::vector<std::string> log; // outlives the world: teardown still writes to it
    World world;
    Node* parent = world.CreateNode("p");
    // Only the parent is switched off. The child's component waits too, because a node is active
    // only when its ancestors are.
    parent->SetActive(false);
    Node* child = world.CreateNode("c", parent);
    child->AddComponent<Recorder>(&log, "a");
    world.Tick(0.016f);
    EXPECT_TRUE(log.empty());
    // The search skips inactive nodes unless the argument is true, so the component exists but is
    // hidden by default.
    EXPECT_EQ(parent->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(parent->GetComponentInChildren<Recorder>(true), nullptr);
    parent->SetActive(true);
    world.Tick(0.016f);
    std::vector<std::string> expected{"a:created", "a:enabled", "a:first", "a:frame", "a:after"};
    EXPECT_EQ(log, expected);
    parent->SetActive(false);
    // Disabling happens inside SetActive; no tick is needed before the entry appears.
    EXPECT_EQ(log.back(), "a:disabled");
}

TEST(Lifecycle, PersistentNodesSurviveSceneChanges) {
    std::vector<std::string> log; // outlives the world: teardown still writes to it
    World world;
    Node* keep = world.CreateNode("keep");
    keep->AddComponent<Recorder>(&log, "keep");
    // Takes the node out of the active scene's fate: it then belongs to the persistent scene,
    // which a scene change leaves alone.
    world.MarkPersistent(*keep);
    world.CreateNode("gone")->AddComponent<Recorder>(&log, "gone");
    Handle<Node> keepHandle(keep);
    Scene& next = world.CreateScene("Next");
    world.SetActiveScene(next);
    // The replaced scene's nodes must be destroyed by the end of this tick.
    world.Tick(0.016f);
    EXPECT_TRUE(keepHandle);
    EXPECT_EQ(&world.ActiveScene(), &next);
    // Removes the survivor's entries, whose frame hooks could otherwise come last and hide the
    // line being checked.
    auto destroyed = Without(log, "keep");
    EXPECT_EQ(destroyed.back(), "gone:destroyed");
    EXPECT_EQ(world.Scenes().size(), 2u); // persistent + Next
}

namespace {
struct Drawer : WorldSystem {
    std::vector<std::string>* log;
    explicit Drawer(std::vector<std::string>* l) : log(l) {}
    ~Drawer() override { log->push_back("drawer gone"); }
    void RemovePass() { log->push_back("pass removed"); }
};
// Holds a plain pointer to another system and uses it in its destructor, so the drawer must still
// be alive at that moment.
struct Overlay : WorldSystem {
    Drawer* drawer;
    explicit Overlay(Drawer* d) : drawer(d) {}
    ~Overlay() override { drawer->RemovePass(); }
};
} // namespace

TEST(Lifecycle, SystemsGoInReverseOrderOfAddingWhateverTheirFramePosition) {
    // The overlay runs earlier in the frame than the drawer it holds, yet it must go first.
    std::vector<std::string> log;
    {
        // The inner scope destroys the world before the log is compared.
        World world;
        // Added first, so destroyed last. Tearing down by frame position instead could leave the
        // overlay calling into a destroyed drawer.
        Drawer& drawer = world.AddSystem<Drawer>(SystemOrder::Render, &log);
        world.AddSystem<Overlay>(SystemOrder::Ui, &drawer);
    }
    std::vector<std::string> expected{"pass removed", "drawer gone"};
    EXPECT_EQ(log, expected);
}

// The case a generation count would guard: a new node built in the memory of a destroyed one.
TEST(Lifecycle, AHandleToADestroyedNodeStaysEmptyWhenANewNodeTakesItsMemory) {
    World world;
    Node* old = world.CreateNode("old");
    // Kept only for comparing addresses; it is not dereferenced after the node is gone.
    void* const address = old;
    Handle<Node> stale(old);
    world.DestroyImmediate(old);

    Node* reused = nullptr;
    // Earlier attempts stay alive, so each new node gets a different address. The allocator may
    // still not hand the old one back, in which case the checks on a reused node are skipped.
    for (int i = 0; i < 64 && !reused; ++i) {
        Node* n = world.CreateNode("new");
        if (static_cast<void*>(n) == address) reused = n;
    }
    EXPECT_FALSE(stale);
    EXPECT_EQ(stale.Get(), nullptr);
    if (reused) {
        Handle<Node> fresh(reused);
        EXPECT_TRUE(fresh);
        // Both handles were made from the same address, so comparing addresses alone would wrongly
        // call them equal.
        EXPECT_FALSE(stale == fresh);
    }
}
