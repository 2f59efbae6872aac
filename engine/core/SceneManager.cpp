/*
 * Looks scene names up in the registered sources and builds scenes, either at once or from a
 * single pending request that OnBeginFrame serves. Both ways end in Build, which makes a new scene
 * active, flushes the old one and runs the builder inside a creation batch.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

SceneManager::SceneBuilder SceneManager::FindBuilder(const std::string& name) const {
    for (auto& source : _sources)
        if (auto builder = source(name)) return builder;
    return {};
}

bool SceneManager::CanLoad(const std::string& name) const { return static_cast<bool>(FindBuilder(name)); }

std::shared_ptr<const SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    SceneBuilder builder = FindBuilder(name);
    if (!builder) {
        Log::Warning("Scene '{}' cannot be loaded: no such scene", name);
        return nullptr;
    }
    // The replaced operation keeps succeeded false, so superseded is what tells it from a failed
    // build.
    if (_pending) _pending->isDone = _pending->superseded = true; // the later request wins
    _pending = std::make_shared<SceneLoadOperation>();
    _pending->sceneName = name;
    _pendingBuilder = std::move(builder);
    return _pending;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    SceneBuilder builder = FindBuilder(name);
    if (!builder) {
        Log::Warning("Scene '{}' cannot be loaded: no such scene", name);
        return false;
    }
    return Build(name, builder);
}

const std::string& SceneManager::ActiveSceneName() const { return GetWorld().ActiveScene().Name(); }

void SceneManager::OnBeginFrame() {
    if (!_pending) return;
    // The request is taken out before building, so a load requested during the build stays pending
    // for a later frame.
    auto op = std::move(_pending);
    auto builder = std::move(_pendingBuilder);
    _pending.reset();
    _pendingBuilder = nullptr;
    op->succeeded = Build(op->sceneName, builder);
    op->isDone = true;
}

bool SceneManager::Build(const std::string& name, const SceneBuilder& builder) {
    World& world = GetWorld();
    Scene& scene = world.CreateScene(name);
    world.SetActiveScene(scene);
    // SetActiveScene only queues the old scene; without this flush its nodes would live on through
    // the build.
    world.FlushPendingDestruction();
    bool ok;
    {
        CreationBatch batch(world);
        ok = builder(scene);
    }
    if (!ok) Log::Error("Scene '{}' failed to build", name);
    return ok;
}

} // namespace engine
