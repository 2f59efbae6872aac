#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/WorldSystem.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace engine {

/// The frame loop phases, in the order one frame runs them.
enum class FramePhase { Idle, BeginFrame, PhysicsStep, FirstFrame, Frame, AfterFrame, Render, EndOfFrame, Destroy };

/// Owns the scenes, the systems and the clock, and runs frames:
///   begin frame (input) -> physics steps for the scaled time (each: components' OnPhysicsStep, then
///   systems: physics-loop tweens, body sync, world step, write-back, contacts) -> OnFirstFrame of new
///   components -> OnFrame -> systems' frame work (routines, frame tweens) -> OnAfterFrame -> render ->
///   end-of-frame work -> deferred destruction.
class World {
public:
    explicit World(uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    Random& GetRandom() { return _random; }

    // Scenes.
    Scene& ActiveScene() { return *_activeScene; }
    const Scene& ActiveScene() const { return *_activeScene; }
    Scene& PersistentScene() { return *_persistentScene; }
    /// A new empty scene, not yet active (for loading in the background).
    Scene& CreateScene(std::string name);
    /// Makes a scene active; the previous active scene is unloaded at the end of the frame.
    void SetActiveScene(Scene& scene);
    /// Destroys every node of the scene at the end of the frame, then drops the scene.
    void UnloadScene(Scene& scene);
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }

    // Nodes.
    Node* CreateNode(std::string name, Node* parent = nullptr);
    Node* CreateNode(std::string name, Scene& scene);
    /// Moves a root node into the persistent scene, so it survives scene changes.
    void MarkPersistent(Node& root);
    /// Destroys at the end of the frame; hooks stop at once.
    void Destroy(Node* node);
    void Destroy(Component* component);
    /// Destroys at once. Only where no hook is running: between frames, or while building a scene before
    /// its components are injected (e.g. dropping a placeholder the level does not use).
    void DestroyImmediate(Node* node);

    /// While a batch is open, new components are collected; when the outermost batch closes, all are
    /// injected in creation (hierarchy) order, and only then created.
    void BeginCreationBatch() { ++_batchDepth; }
    void EndCreationBatch();
    /// Injector for components outside any scene injector (the project container).
    void SetDefaultInjector(Scene::Injector injector) { _defaultInjector = std::move(injector); }

    /// Runs one frame of the given real duration.
    void Tick(float unscaledDeltaTime);
    /// Tells every started component that the application was paused or resumed (the application shell
    /// calls it on a change; tests may too). Not from inside a component hook's own frame work.
    void NotifyApplicationPause(bool paused);
    FramePhase CurrentPhase() const { return _phase; }
    /// Asks the application running this world to quit once the current frame is done (a menu's exit).
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    // Systems.
    template <class T, class... Args> T& AddSystem(int order, Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *s;
        InsertSystem(std::move(s), order, typeid(T));
        return ref;
    }
    template <class T> T* GetSystem() const {
        for (auto& e : _systems)
            if (e.type == typeid(T)) return static_cast<T*>(e.system.get());
        for (auto& e : _systems)
            if (auto* t = dynamic_cast<T*>(e.system.get())) return t;
        return nullptr;
    }

    size_t LiveComponentCount() const;
    /// Runs pending destruction now. Only for flush points outside the frame's own (scene switches at the
    /// start of a frame, teardown in tests); never from inside a component hook.
    void FlushPendingDestruction() { FlushDestroyed(); }

    // Called by nodes; not for game code.
    void OnComponentAttached(Component& c);
    void RefreshComponentState(Component& c);

private:
    struct SystemEntry {
        std::unique_ptr<WorldSystem> system;
        std::type_index type;
        uint64_t added; // teardown goes by this, newest first
    };
    void InsertSystem(std::unique_ptr<WorldSystem> s, int order, std::type_index type);
    void Inject(Component& c);
    void Awaken(Component& c);
    void FlushStarts();
    void FlushDestroyed();
    void DestroyNow(Node& node);
    void DestroyNow(Component& c);
    void CollectSubtree(Node& node, std::vector<Node*>& out);
    template <class F> void ForLive(F&& f);

    Time _time;
    Random _random;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _activeScene = nullptr;
    Scene* _persistentScene = nullptr;
    std::vector<SystemEntry> _systems;
    uint64_t _systemsAdded = 0;
    std::vector<Component*> _components; // created components, in creation order (null = freed)
    std::vector<Handle<Component>> _pendingStart;
    std::vector<Handle<Node>> _pendingDestroyNodes;
    std::vector<Handle<Component>> _pendingDestroyComponents;
    std::vector<Scene*> _pendingUnloadScenes;
    std::vector<Handle<Component>> _batch;
    int _batchDepth = 0;
    Scene::Injector _defaultInjector;
    FramePhase _phase = FramePhase::Idle;
    bool _quitRequested = false;
    bool _tearingDown = false;
};

/// Opens a creation batch for its lifetime.
class CreationBatch {
public:
    explicit CreationBatch(World& world) : _world(world) { _world.BeginCreationBatch(); }
    ~CreationBatch() { _world.EndCreationBatch(); }
    CreationBatch(const CreationBatch&) = delete;
    CreationBatch& operator=(const CreationBatch&) = delete;

private:
    World& _world;
};

} // namespace engine
