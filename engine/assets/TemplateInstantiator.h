#pragma once
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Math.h"

#include <functional>
#include <optional>

namespace engine {
class Node;
class Scene;
class World;
} // namespace engine

namespace engine::di {
class Container;
}

namespace engine::assets {

/// Where and how a template instance is made.
struct InstantiateOptions {
    /// The new object's parent; without one it is a root of `scene`, or of the active scene.
    Node* parent = nullptr;
    Scene* scene = nullptr;
    /// World pose to give the root instead of the template's.
    std::optional<Vec3> position{};
    std::optional<float> rotation{};
    /// Runs once the whole tree exists with its fields and references set, before anything is injected
    /// (installers bind here).
    std::function<void(Node& root)> beforeInjection{};
    /// Injects the new components from this container rather than their scene's (a factory bound in the
    /// project container makes objects that see only project bindings).
    di::Container* container = nullptr;
};

/// Builds templates and scenes into a world. Everything is made inside one creation batch: nodes in
/// hierarchy order, components with their content fields, then references (once the tree exists); only
/// then are the components injected, through their scene's injector, and created. A reference whose target
/// is missing at run time is logged with the file and field and left empty.
class TemplateInstantiator {
public:
    /// A new instance of an object template; nullptr for a scene.
    static Node* Instantiate(World& world, const ObjectTemplate& objectTemplate,
                             const InstantiateOptions& options = {});
    /// Adds every root of a scene file (or the root of a template) to `scene`.
    static void BuildScene(World& world, const ObjectTemplate& sceneData, Scene& scene,
                           const std::function<void(Scene&)>& beforeInjection = {});
};

} // namespace engine::assets
