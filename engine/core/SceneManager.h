#pragma once
#include "engine/core/WorldSystem.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Scene;

/// Progress of one asynchronous scene load.
struct SceneLoadOperation {
    std::string sceneName;
    bool isDone = false;
    bool succeeded = false;
    /// A later request replaced this one before it was built: done, but neither built nor failed.
    bool superseded = false;
};

/// Loads scenes by name, asynchronously: the request is served at the start of a later frame, so at least
/// one frame passes. The old active scene is destroyed first (its OnDestroyed hooks run), then the new one
/// is built inside a creation batch, so all its components are injected before any is created.
/// Persistent nodes are untouched.
class SceneManager final : public WorldSystem {
public:
    /// Fills a new, empty scene; returns false if it could not (the scene is then discarded).
    using SceneBuilder = std::function<bool(Scene& scene)>;
    /// Finds the builder for a name; returns an empty function for unknown names.
    using SceneSource = std::function<SceneBuilder(const std::string& name)>;

    /// Adds a source asked in order of registration; the first that knows the name builds it.
    void AddSource(SceneSource source) { _sources.push_back(std::move(source)); }
    /// Whether some source can build this scene.
    bool CanLoad(const std::string& name) const;
    /// Starts loading; returns nullptr (and loads nothing) when no source knows the name.
    std::shared_ptr<const SceneLoadOperation> LoadSceneAsync(const std::string& name);
    /// Builds a scene now, replacing the active one (start-up and tests).
    bool LoadSceneNow(const std::string& name);
    /// Name of the active scene.
    const std::string& ActiveSceneName() const;

    void OnBeginFrame() override;

private:
    SceneBuilder FindBuilder(const std::string& name) const;
    bool Build(const std::string& name, const SceneBuilder& builder);

    std::vector<SceneSource> _sources;
    std::shared_ptr<SceneLoadOperation> _pending;
    SceneBuilder _pendingBuilder;
};

} // namespace engine
