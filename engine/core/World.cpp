/*
 * Owns scenes and systems, tracks created components and drives them through the phases of a
 * frame. Components enter through OnComponentAttached and are injected at once or when the
 * outermost batch closes; RefreshComponentState then creates, enables and disables them, and
 * FlushStarts runs their first frame before ForLive reaches them. Destroy only marks and queues,
 * while FlushDestroyed frees at the end of Tick or on request. Hooks may create and destroy
 * objects meanwhile, so the node and component queues hold handles, and _components keeps null
 * holes until a flush closes them.
 */
#include "engine/core/World.h"

#include "engine/core/Assert.h"
#include "engine/core/Handle.h"

#include <algorithm>

namespace engine {

World::World(uint64_t seed) : _random(seed) {
    // The persistent scene must stay first in _scenes: the destructor walks the list backwards and
    // so reaches it last.
    _scenes.push_back(std::make_unique<Scene>(*this, "Persistent"));
    _persistentScene = _scenes.back().get();
    _scenes.push_back(std::make_unique<Scene>(*this, "Untitled"));
    _activeScene = _scenes.back().get();
}

World::~World() {
    // From here RefreshComponentState does nothing, so teardown creates and enables no component.
    _tearingDown = true;
    // Scenes first (their components may still talk to systems), persistent nodes last.
    for (size_t i = _scenes.size(); i-- > 0;) {
        Scene& scene = *_scenes[i];
        while (!scene._roots.empty()) DestroyNow(*scene._roots.back());
    }
    _scenes.clear();
    // Systems go in reverse order of their adding, not of their frame position: a system may keep a
    // pointer to one added before it (the UI to the renderer) and still use it while it goes.
    while (!_systems.empty()) {
        auto newest = std::max_element(_systems.begin(), _systems.end(),
                                       [](const SystemEntry& a, const SystemEntry& b) { return a.added < b.added; });
        // The system leaves the list before its destructor runs, so a lookup made meanwhile cannot
        // find it half destroyed.
        std::unique_ptr<WorldSystem> system = std::move(newest->system);
        _systems.erase(newest);
        system.reset();
    }
}

Scene& World::CreateScene(std::string name) {
    _scenes.push_back(std::make_unique<Scene>(*this, std::move(name)));
    return *_scenes.back();
}

void World::SetActiveScene(Scene& scene) {
    Scene* old = _activeScene;
    _activeScene = &scene;
    if (old != &scene && old != _persistentScene) UnloadScene(*old);
}

void World::UnloadScene(Scene& scene) {
    ENGINE_ASSERT(&scene != _persistentScene, "the persistent scene is never unloaded");
    if (scene._unloading) return;
    scene._unloading = true;
    // Destroy marks and queues without touching _roots, so the loop may iterate over it directly.
    for (auto& root : scene._roots) Destroy(root.get());
    _pendingUnloadScenes.push_back(&scene);
}

Node* World::CreateNode(std::string name, Node* parent) {
    if (!parent) return CreateNode(std::move(name), *_activeScene);
    ENGINE_ASSERT(&parent->GetWorld() == this, "parent belongs to another world");
    auto node = std::unique_ptr<Node>(new Node(*this, *parent->_scene, std::move(name)));
    Node* raw = node.get();
    raw->_parent = parent;
    // The new node takes over its parent's state. Under a dying parent it is already marked, so
    // Destroy ignores it and it goes with the parent's subtree.
    raw->_activeInHierarchy = parent->_activeInHierarchy;
    raw->_destroying = parent->_destroying;
    parent->_children.push_back(std::move(node));
    return raw;
}

Node* World::CreateNode(std::string name, Scene& scene) {
    auto node = std::unique_ptr<Node>(new Node(*this, scene, std::move(name)));
    Node* raw = node.get();
    scene._roots.push_back(std::move(node));
    return raw;
}

void World::MarkPersistent(Node& root) {
    ENGINE_ASSERT(root.Parent() == nullptr, "only a root node can be made persistent");
    if (root.GetScene() == _persistentScene) return;
    // Ownership passes through self, so the node is never freed on the way. The scene pointers of
    // the whole subtree must follow, or they would dangle once the old scene is dropped.
    auto self = root.DetachFromOwner();
    _persistentScene->_roots.push_back(std::move(self));
    root.SetSceneRecursive(_persistentScene);
}

void World::Destroy(Node* node) {
    if (!node || node->_destroying) return;
    std::vector<Node*> subtree;
    CollectSubtree(*node, subtree);
    // Marking the descendants too makes a later Destroy on one of them a no-op; only the top node
    // is queued.
    for (Node* n : subtree) n->_destroying = true;
    _pendingDestroyNodes.emplace_back(node);
}

void World::Destroy(Component* component) {
    if (!component || component->_destroying) return;
    component->_destroying = true;
    _pendingDestroyComponents.emplace_back(component);
}

void World::DestroyImmediate(Node* node) {
    ENGINE_ASSERT(_phase == FramePhase::Idle || _phase == FramePhase::BeginFrame,
                  "DestroyImmediate only between frames or while a scene is built");
    if (node) DestroyNow(*node);
}

void World::CollectSubtree(Node& node, std::vector<Node*>& out) {
    out.push_back(&node);
    for (auto& c : node._children) CollectSubtree(*c, out);
}

void World::EndCreationBatch() {
    ENGINE_ASSERT(_batchDepth > 0, "EndCreationBatch without BeginCreationBatch");
    if (--_batchDepth > 0) return;
    // The list is moved out first, because injectors and hooks may open and close another batch.
    // Two passes let OnCreated rely on the whole batch being injected; handles skip components
    // that died in between.
    std::vector<Handle<Component>> batch = std::move(_batch);
    _batch.clear();
    for (auto& h : batch)
        if (Component* c = h.Get()) Inject(*c);
    for (auto& h : batch)
        if (Component* c = h.Get()) RefreshComponentState(*c);
}

void World::OnComponentAttached(Component& c) {
    if (_batchDepth > 0) {
        _batch.emplace_back(&c);
        return;
    }
    Inject(c);
    RefreshComponentState(c);
}

void World::Inject(Component& c) {
    if (c._injected) return;
    // Set before the injector runs, so a nested call cannot inject twice. The scene's own injector
    // takes precedence over the default one.
    c._injected = true;
    const Scene* scene = c.GetNode().GetScene();
    if (scene && scene->GetInjector())
        scene->GetInjector()(c);
    else if (_defaultInjector)
        _defaultInjector(c);
}

// Brings a component in line with its enabled flag and its node, and may be called repeatedly. On
// an inactive node nothing is created; the first activation runs OnCreated, then OnEnabled, and
// queues the start. Later toggles run only OnEnabled or OnDisabled.
void World::RefreshComponentState(Component& c) {
    if (!c._injected || _tearingDown) return;
    Node& node = c.GetNode();
    if (!c._created && node._activeInHierarchy && !c.IsDestroying()) {
        c._created = true;
        c._slot = _components.size();
        _components.push_back(&c);
        c.OnCreated();
    }
    // Computed after OnCreated, since that hook may have disabled or destroyed the component. Each
    // flag below changes before its hook, so a nested call does not repeat the hook.
    bool wanted = c._created && c._enabled && node._activeInHierarchy && !c.IsDestroying();
    if (wanted && !c._live) {
        c._live = true;
        c.OnEnabled();
        if (!c._started && !c._startQueued) {
            c._startQueued = true;
            _pendingStart.emplace_back(&c);
        }
    } else if (!wanted && c._live) {
        c._live = false;
        c.OnDisabled();
    }
}

void World::FlushStarts() {
    // The size is read on every pass and entries are reached by index, because OnFirstFrame may
    // append components; those start in this same flush.
    for (size_t i = 0; i < _pendingStart.size(); ++i) {
        Component* c = _pendingStart[i].Get();
        if (!c) continue;
        // Cleared even when the start is skipped, so a component disabled while waiting is queued
        // again on its next enabling.
        c->_startQueued = false;
        if (c->_started || !c->_live || c->IsDestroying()) continue;
        c->_started = true;
        c->OnFirstFrame();
    }
    _pendingStart.clear();
}

template <class F> void World::ForLive(F&& f) {
    // The count is fixed up front: components created by f wait for the next pass. Destroyed ones
    // leave null entries, which keeps the indices steady.
    const size_t count = _components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c && c->_live && c->_started && !c->IsDestroying()) f(*c);
    }
}

void World::NotifyApplicationPause(bool paused) {
    ForLive([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::Tick(float unscaledDeltaTime) {
    if (!(unscaledDeltaTime >= 0)) unscaledDeltaTime = 0; // NaN or negative: a stalled clock
    _time._unscaledDeltaTime = unscaledDeltaTime;
    _time._deltaTime = unscaledDeltaTime * _time._timeScale;
    _time._time += _time._deltaTime;
    _time._unscaledTime += unscaledDeltaTime;
    ++_time._frameCount;

    _phase = FramePhase::BeginFrame;
    for (auto& s : _systems) s.system->OnBeginFrame();
    FlushStarts();

    _phase = FramePhase::PhysicsStep;
    const double step = _time._fixedDeltaTime;
    // Unused time carries over. With a step of 0.02, a frame of 0.1 at time scale 0.5 adds 0.05:
    // two steps run and about 0.01 remains. The small tolerance below keeps rounding from delaying
    // a step that is due.
    _time._accumulator += _time._deltaTime;
    int steps = 0;
    while (_time._accumulator + 1e-9 >= step && steps < Time::MAX_STEPS_PER_FRAME) {
        _time._accumulator -= step;
        _time._inPhysicsStep = true;
        ForLive([](Component& c) { c.OnPhysicsStep(); });
        for (auto& s : _systems) s.system->OnPhysicsStep(static_cast<float>(step));
        _time._inPhysicsStep = false;
        ++_time._physicsStepCount;
        ++steps;
        // Components created during this step get their first frame now, in time for the next
        // step.
        FlushStarts();
    }
    // With a step of 0.02, a frame of 0.5 runs 8 steps, using 0.16, and drops the other 0.34. A
    // remainder of at most one step is kept.
    if (steps == Time::MAX_STEPS_PER_FRAME && _time._accumulator > step) _time._accumulator = 0;

    _phase = FramePhase::FirstFrame;
    FlushStarts();

    _phase = FramePhase::Frame;
    ForLive([](Component& c) { c.OnFrame(); });
    for (auto& s : _systems) s.system->OnFrame();

    _phase = FramePhase::AfterFrame;
    ForLive([](Component& c) { c.OnAfterFrame(); });
    for (auto& s : _systems) s.system->OnAfterFrame();

    _phase = FramePhase::Render;
    for (auto& s : _systems) s.system->OnRender();

    _phase = FramePhase::EndOfFrame;
    for (auto& s : _systems) s.system->OnEndOfFrame();

    _phase = FramePhase::Destroy;
    FlushDestroyed();
    _phase = FramePhase::Idle;
}

void World::FlushDestroyed() {
    // Destruction hooks may destroy more; loop until quiet.
    while (!_pendingDestroyNodes.empty() || !_pendingDestroyComponents.empty() || !_pendingUnloadScenes.empty()) {
        auto nodes = std::move(_pendingDestroyNodes);
        _pendingDestroyNodes.clear();
        for (auto& h : nodes)
            if (Node* n = h.Get()) DestroyNow(*n);
        auto comps = std::move(_pendingDestroyComponents);
        _pendingDestroyComponents.clear();
        for (auto& h : comps)
            if (Component* c = h.Get()) DestroyNow(*c);
        // Scenes wait until no node or component is pending, so hooks have finished queuing work
        // before a scene is dropped.
        if (!_pendingDestroyNodes.empty() || !_pendingDestroyComponents.empty()) continue;
        auto scenes = std::move(_pendingUnloadScenes);
        _pendingUnloadScenes.clear();
        for (Scene* scene : scenes) {
            if (!scene->_roots.empty()) { // nodes created in it meanwhile go too
                for (auto& root : scene->_roots) Destroy(root.get());
                _pendingUnloadScenes.push_back(scene);
                continue;
            }
            if (scene == _activeScene) continue;
            std::erase_if(_scenes, [scene](auto& s) { return s.get() == scene; });
        }
        // Destroy ignores roots already marked, so another round would change nothing; the scene
        // stays queued for a later flush.
        if (!_pendingUnloadScenes.empty() && _pendingDestroyNodes.empty()) break; // nothing left to make progress
    }
    // Closing the holes shifts entries, so slots are renumbered: in [A, null, C], C moves from
    // slot 2 to 1.
    std::erase(_components, nullptr);
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->_slot = i;
}

void World::DestroyNow(Node& node) {
    std::vector<Node*> subtree;
    CollectSubtree(node, subtree);
    // Needed even after Destroy: DestroyImmediate and the destructor come here directly, and
    // children may have been added since.
    for (Node* n : subtree) n->_destroying = true;
    for (Node* n : subtree)
        for (size_t i = 0; i < n->_components.size(); ++i) {
            Component& c = *n->_components[i];
            c._destroying = true;
            if (c._live) {
                c._live = false;
                c.OnDisabled();
            }
        }
    // OnDestroyed starts only after the whole subtree is disabled, and memory is freed last, so
    // hooks can still reach other components of the subtree.
    for (Node* n : subtree)
        for (size_t i = 0; i < n->_components.size(); ++i) {
            Component& c = *n->_components[i];
            if (c._created) c.OnDestroyed();
            for (auto& s : _systems) s.system->OnComponentDestroyed(c);
            // A component that was never created has no entry, so the slot counts only if it holds
            // this very pointer.
            if (c._slot < _components.size() && _components[c._slot] == &c) _components[c._slot] = nullptr;
        }
    for (Node* n : subtree)
        for (auto& s : _systems) s.system->OnNodeDestroyed(*n);
    std::unique_ptr<Node> owned = node.DetachFromOwner();
    owned.reset();
}

void World::DestroyNow(Component& c) {
    c._destroying = true;
    if (c._live) {
        c._live = false;
        c.OnDisabled();
    }
    if (c._created) c.OnDestroyed();
    for (auto& s : _systems) s.system->OnComponentDestroyed(c);
    if (c._slot < _components.size() && _components[c._slot] == &c) _components[c._slot] = nullptr;
    auto& list = c.GetNode()._components;
    auto it = std::find_if(list.begin(), list.end(), [&c](auto& p) { return p.get() == &c; });
    // Erasing the owning pointer frees the component; c must not be used afterwards.
    if (it != list.end()) list.erase(it);
}

void World::InsertSystem(std::unique_ptr<WorldSystem> s, int order, std::type_index type) {
    s->_world = this;
    s->_order = order;
    // Systems of equal order keep the order of their adding: with 10 and 20 present, another 10
    // lands between them.
    auto it = std::upper_bound(_systems.begin(), _systems.end(), order,
                               [](int o, const SystemEntry& e) { return o < e.system->Order(); });
    _systems.insert(it, SystemEntry{std::move(s), type, _systemsAdded++});
}

// Components still waiting for their first frame count too, as only _live is tested.
size_t World::LiveComponentCount() const {
    return static_cast<size_t>(
        std::count_if(_components.begin(), _components.end(), [](Component* c) { return c && c->_live; }));
}

} // namespace engine
