#pragma once
#include "engine/core/Node.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A named set of root nodes. The world holds the active scene, a persistent scene whose nodes survive
/// scene changes, and scenes that are loading.
class Scene {
public:
    using Injector = std::function<void(Component&)>;

    Scene(World& world, std::string name) : _world(&world), _name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return _name; }
    World& GetWorld() const { return *_world; }
    const std::vector<std::unique_ptr<Node>>& Roots() const { return _roots; }
    /// Finds a node by path from the roots ("Root/Child"); empty and "." parts are skipped.
    Node* Find(std::string_view path) const;
    /// Injects components created in this scene (the scene's container); unset means the world's default.
    void SetInjector(Injector injector) { _injector = std::move(injector); }
    const Injector& GetInjector() const { return _injector; }
    bool IsUnloading() const { return _unloading; }

private:
    friend class World;
    friend class Node;
    World* _world;
    std::string _name;
    std::vector<std::unique_ptr<Node>> _roots;
    Injector _injector;
    bool _unloading = false;
};

} // namespace engine
