/*
 * Turns immutable template data into live nodes and components. Builder creates the tree and sets
 * plain fields, noting components that hold references; a second pass resolves those once every
 * node exists. The caller's beforeInjection hook runs after that, and injection follows it. A
 * CreationBatch spans the whole sequence, and this order must hold, since each stage relies on the
 * one before.
 */
#include "engine/assets/TemplateInstantiator.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"

#include <algorithm>

namespace engine::assets {
namespace {

// Neither pointer owns anything: the node owns the component and the template owns the data, so
// both must stay in place until ResolveReferences has run.
struct PendingReferences {
    Component* component;
    const ComponentData* data;
};

// Serves one build: call Build for each root, then ResolveReferences once.
class Builder {
public:
    Builder(World& world, const ObjectTemplate& source, Scene& scene) : _world(world), _source(source), _scene(scene) {}

    Node* Build(const NodeData& data, Node* parent) {
        Node* node = parent ? _world.CreateNode(data.name, parent) : _world.CreateNode(data.name, _scene);
        node->SetLocalPosition(data.position);
        node->SetLocalRotation(data.rotation);
        node->SetLocalScale(data.scale);
        // Before anything is added, so children and components start inactive too.
        if (!data.active) node->SetActive(false);
        for (auto& comp : data.components) {
            std::unique_ptr<Component> made = comp.info->create();
            Component* raw = made.get();
            // Ownership moves to the node here; raw stays usable for the setters and the pending
            // list.
            node->AttachComponent(std::move(made));
            bool hasReferences = false;
            for (auto& field : comp.fields) {
                if (field.set) field.set(*raw);
                hasReferences = hasReferences || static_cast<bool>(field.setReferences);
            }
            if (hasReferences) _pending.push_back({raw, &comp});
        }
        // Depth first, with a node's own components attached before any child is made, which gives
        // hierarchy order.
        for (auto& child : data.children) Build(child, node);
        return node;
    }

    // Climbs scopeUp levels from the component's node to find where its paths start. For a node
    // directly under a scene root, 0 is the node, 1 the root, and 2 runs past the root to nullptr,
    // which makes Find search the scene.
    void ResolveReferences() {
        for (auto& p : _pending) {
            Node* scope = &p.component->GetNode();
            for (int i = 0; i < p.data->scopeUp && scope; ++i) scope = scope->Parent();
            for (auto& field : p.data->fields) {
                if (!field.setReferences) continue;
                std::vector<Node*> nodes;
                std::string problem;
                for (auto& path : field.paths) {
                    // Each path adds one entry, found or not, so nodes lines up with paths by
                    // index. A null path is an intended empty reference and reports nothing; a
                    // path without a match is a problem, and the first one is kept.
                    Node* found = path ? Find(scope, *path) : nullptr;
                    if (path && !found && problem.empty()) problem = "no node '" + *path + "' here";
                    nodes.push_back(found);
                }
                // Called even when a lookup failed, so the found targets are still handed over.
                // The setter's own complaint is logged only if no lookup problem came first.
                std::string setProblem = field.setReferences(*p.component, nodes);
                if (problem.empty()) problem = setProblem;
                if (!problem.empty())
                    Log::Error("{}: {}.fields.{}: {}", _source.File(), p.data->where, field.name, problem);
            }
        }
    }

private:
    // The same lookup the loader checked against; without a scope node the first name is a root's.
    Node* Find(Node* scope, std::string_view path) const { return scope ? scope->Find(path) : _scene.Find(path); }

    World& _world;
    const ObjectTemplate& _source;
    Scene& _scene;
    std::vector<PendingReferences> _pending;
};

// Hierarchy order, like the batch; the batch's own injection then finds them done.
void InjectSubtree(Node& node, di::Container& container) {
    // Size and child count are read again on every pass, so the loops do not rely on a count taken
    // before injection ran.
    for (size_t i = 0; i < node.Components().size(); ++i) container.InjectInto(*node.Components()[i]);
    for (size_t i = 0; i < node.ChildCount(); ++i) InjectSubtree(*node.Child(i), container);
}

} // namespace

Node* TemplateInstantiator::Instantiate(World& world, const ObjectTemplate& objectTemplate,
                                        const InstantiateOptions& options) {
    ENGINE_ASSERT(!objectTemplate.IsScene(), "'" + objectTemplate.Name() + "' is a scene; use BuildScene");
    // Root() takes the front of the roots, so an empty list must be turned away before it is
    // called.
    if (objectTemplate.IsScene() || objectTemplate.Roots().empty()) return nullptr;
    // A parent decides the scene, even if options.scene names another; the active scene is the
    // last choice.
    Scene& scene = options.parent ? *options.parent->GetScene() : options.scene ? *options.scene : world.ActiveScene();
    // Declared before the builder so that it stays open through every step below and closes as the
    // function returns.
    CreationBatch batch(world);
    Builder builder(world, objectTemplate, scene);
    Node* root = builder.Build(objectTemplate.Root(), options.parent);
    // Applied after Build, which has set the template's local pose, so these override it. Scale
    // has no override.
    if (options.position) root->SetPosition(*options.position);
    if (options.rotation) root->SetRotation(*options.rotation);
    builder.ResolveReferences();
    if (options.beforeInjection) options.beforeInjection(*root);
    // Must follow the hook, whose bindings these components may need.
    if (options.container) InjectSubtree(*root, *options.container);
    return root;
}

void TemplateInstantiator::BuildScene(World& world, const ObjectTemplate& sceneData, Scene& scene,
                                      const std::function<void(Scene&)>& beforeInjection) {
    CreationBatch batch(world);
    Builder builder(world, sceneData, scene);
    for (auto& root : sceneData.Roots()) builder.Build(root, nullptr);
    // Waits for all roots, so a component under the first root can refer to a node under the last.
    builder.ResolveReferences();
    if (beforeInjection) beforeInjection(scene);
}

} // namespace engine::assets
