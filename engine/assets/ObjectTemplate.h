#pragma once
#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class Node;
} // namespace engine

namespace engine::assets {

struct ComponentInfo;

/// A content field read and checked at load time, applied to each new component.
struct FieldValue {
    std::string name;
    /// Sets a plain value (numbers, strings, enums, vectors, lists).
    std::function<void(Component&)> set;
    /// Node paths of a reference field, relative to the field's scope (see ComponentData::scopeUp); nullopt
    /// where content wrote null (no reference).
    std::vector<std::optional<std::string>> paths;
    /// Sets a reference from the nodes found for `paths` (nullptr where there is none); returns what went
    /// wrong, or an empty string.
    std::function<std::string(Component&, const std::vector<Node*>&)> setReferences;
};

/// A component of a template node: its registered type and its content fields.
struct ComponentData {
    const ComponentInfo* info = nullptr;
    std::vector<FieldValue> fields;
    /// How many levels above its node the node that its references are relative to sits; one more than
    /// the node's depth means the scene itself (paths then start with a root's name).
    int scopeUp = 0;
    /// Where it was read ("children[1].components[0]"), for messages.
    std::string where;
};

/// One node of a template tree.
struct NodeData {
    std::string name;
    bool active = true;
    Vec3 position{};
    float rotation = 0;
    Vec3 scale{1, 1, 1};
    std::vector<ComponentData> components;
    std::vector<NodeData> children;

    /// The first component of the registered type `type`, or nullptr.
    const ComponentData* FindComponent(std::string_view type) const;
};

/// The node at `path` below `scope` (names separated by '/', empty and "." parts skipped), the same lookup
/// instances use; without a scope the first name is one of `roots`. nullptr when there is none.
const NodeData* FindNodeData(const std::vector<NodeData>& roots, std::string_view path,
                             const NodeData* scope = nullptr);

/// A loaded object template (one root) or scene (any number of roots). Immutable once loaded; shared by
/// every instance and by templates that nest it.
class ObjectTemplate {
public:
    ObjectTemplate(std::string name, std::string file, bool isScene, std::vector<NodeData> roots)
        : _name(std::move(name)), _file(std::move(file)), _isScene(isScene), _roots(std::move(roots)) {}

    const std::string& Name() const { return _name; }
    /// The file it came from, as shown in messages.
    const std::string& File() const { return _file; }
    bool IsScene() const { return _isScene; }
    const std::vector<NodeData>& Roots() const { return _roots; }
    /// The root of an object template.
    const NodeData& Root() const { return _roots.front(); }
    /// A node of a scene by its path from the roots ("Map/Ground"), or of a template from its root's name.
    const NodeData* Find(std::string_view path) const { return FindNodeData(_roots, path); }

private:
    std::string _name;
    std::string _file;
    bool _isScene;
    std::vector<NodeData> _roots;
};

using TemplatePtr = std::shared_ptr<const ObjectTemplate>;

} // namespace engine::assets
