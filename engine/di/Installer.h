#pragma once

namespace engine::di {
class Container;
} // namespace engine::di

namespace engine {
class Node;
class Scene;
} // namespace engine

namespace engine::di {

/// Fills a container with bindings. Installers are often components of a context's node, whose
/// content fields point at the components they bind.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Container& container) = 0;
};

/// Runs InstallBindings of every installer component under root (root included, inactive nodes too), in
/// hierarchy order. Call it inside the creation batch that built the nodes, so bindings exist before the
/// batch injects anything.
void RunInstallers(Node& root, Container& container);
/// The same for every root of a scene.
void RunInstallers(Scene& scene, Container& container);

} // namespace engine::di
