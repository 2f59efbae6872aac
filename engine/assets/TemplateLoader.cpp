/*
 * Turns template and scene JSON into node trees in two steps. A pass first reads the nodes
 * recursively, looking up component types in the registry, compiling fields and copying nested
 * templates in. Only if that succeeds does a second walk check the node references, because a path
 * can name a node that comes later in the JSON. The pass shares its node count and its access to
 * other templates across the whole recursion. Reading goes on past most errors, so one load can
 * report several, yet the result is null if anything was reported.
 */
#include "engine/assets/TemplateLoader.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/JsonCursor.h"

#include <algorithm>
#include <initializer_list>

namespace engine::assets {

// State of one load: counts nodes, and gives field compilers access to other templates.
struct TemplateLoader::Pass final : FieldContext {
    const TemplateLoader& loader;
    bool isScene;
    size_t nodes = 0;
    bool tooMany = false;

    Pass(const TemplateLoader& l, bool scene) : loader(l), isScene(scene) {}

    // Serves both nested nodes and field compilers, which reach it through FieldContext. The
    // source is optional, and calling an empty std::function would throw, so its absence is
    // reported as a data error.
    TemplatePtr LoadTemplate(const std::string& name, const JsonCursor& where) override {
        if (!loader._source) {
            where.Fail("template '" + name + "' cannot be found here");
            return nullptr;
        }
        return loader._source(name, where);
    }

    // Adds to the running total and reports the limit once: with 19999 nodes counted, a nested
    // copy of 3 gives 20002 and fails here, and later calls return false without another message.
    bool CountNodes(size_t n, const JsonCursor& where) {
        nodes += n;
        if (nodes <= MAX_NODES || tooMany) return !tooMany;
        tooMany = true;
        return where.Fail("more than " + std::to_string(MAX_NODES) + " nodes");
    }

    // Needs an object, so callers check that first. The loop goes on after a bad key so that each
    // misspelling is reported.
    static bool OnlyKeys(const JsonCursor& c, std::initializer_list<std::string_view> keys) {
        bool ok = true;
        for (auto it = c.Value().begin(); it != c.Value().end(); ++it)
            if (std::find(keys.begin(), keys.end(), it.key()) == keys.end()) ok = c.FailAt(it.key(), "unknown key");
        return ok;
    }

    static size_t CountTree(const NodeData& n) {
        size_t count = 1;
        for (auto& c : n.children) count += CountTree(c);
        return count;
    }

    // Overwrites just the keys that are present, so a node copied from another template keeps the
    // rest of its transform.
    bool ReadTransform(const JsonCursor& t, NodeData& node) {
        if (!t.ExpectObject()) return false;
        bool ok = OnlyKeys(t, {"position", "rotation", "scale"});
        if (t.Has("position")) {
            if (auto p = t["position"].AsVec3(node.position))
                node.position = *p;
            else
                ok = false;
        }
        if (t.Has("rotation")) {
            if (auto r = t["rotation"].AsFloat())
                node.rotation = *r;
            else
                ok = false;
        }
        if (t.Has("scale")) {
            if (auto s = t["scale"].AsVec3(node.scale))
                node.scale = *s;
            else
                ok = false;
        }
        return ok;
    }

    bool ReadComponent(const JsonCursor& c, int depth, ComponentData& out) {
        if (!c.ExpectObject()) return false;
        bool ok = OnlyKeys(c, {"type", "fields"});
        auto typeName = c["type"].AsString();
        if (!typeName) return false;
        out.info = loader._registry.Find(*typeName);
        if (!out.info) return c["type"].Fail("unknown component type '" + *typeName + "'");
        out.where = c.Path();
        // Stores how many levels to climb from this node to the node its paths start from. In a
        // template that is the depth, which lands on the root; in a scene it is one more, which
        // climbs past the root and means the list of roots. Being relative, the number stays right
        // when the tree is copied deeper into another one.
        out.scopeUp = isScene ? depth + 1 : depth;
        if (!c.Has("fields")) return ok;
        JsonCursor fields = c["fields"];
        if (!fields.ExpectObject()) return false;
        for (auto it = fields.Value().begin(); it != fields.Value().end(); ++it) {
            JsonCursor value = fields[it.key()];
            const FieldInfo* info = out.info->FindField(it.key());
            if (!info) {
                ok = value.Fail("unknown field of " + out.info->name);
                continue;
            }
            FieldValue field;
            field.name = info->name;
            if (info->compile(value, field, *this))
                out.fields.push_back(std::move(field));
            else
                ok = false;
        }
        return ok;
    }

    // Fills `node` and its subtree. A false result can leave it half filled, so callers drop it.
    // `depth` is 0 for a root and grows by one per level of this JSON, not counting levels inside
    // nested copies.
    bool ReadNode(const JsonCursor& c, int depth, NodeData& node) {
        if (!c.ExpectObject()) return false;
        bool ok = OnlyKeys(c, {"name", "active", "transform", "components", "children", "template"});
        if (c.Has("template")) {
            auto name = c["template"].AsString();
            if (!name) return false;
            TemplatePtr nested = LoadTemplate(*name, c["template"]);
            if (!nested) return false;
            if (nested->IsScene()) return c["template"].Fail("'" + *name + "' is a scene, not a template");
            // Copies the tree, so the overrides and additions below leave the shared template
            // untouched. The whole copy is then counted, since a short JSON node can bring in many
            // nodes.
            node = nested->Root();
            if (!CountNodes(CountTree(node), c)) return false;
        } else {
            if (!c.Has("name")) return c.FailAt("name", "missing");
            if (!CountNodes(1, c)) return false;
        }
        if (c.Has("name")) {
            if (auto name = c["name"].AsString()) {
                // Paths separate node names with '/', so a name holding one could not be looked
                // up.
                if (name->empty() || name->find('/') != std::string::npos)
                    ok = c["name"].Fail("a name is not empty and has no '/'");
                node.name = std::move(*name);
            } else {
                ok = false;
            }
        }
        if (c.Has("active")) {
            if (auto active = c["active"].AsBool())
                node.active = *active;
            else
                ok = false;
        }
        if (c.Has("transform")) ok = ReadTransform(c["transform"], node) && ok;
        if (c.Has("components")) {
            JsonCursor list = c["components"];
            if (!list.ExpectArray()) return false;
            for (size_t i = 0; i < list.Size(); ++i) {
                ComponentData data;
                if (ReadComponent(list.At(i), depth, data))
                    node.components.push_back(std::move(data));
                else
                    ok = false;
            }
        }
        if (c.Has("children")) {
            JsonCursor list = c["children"];
            if (!list.ExpectArray()) return false;
            // Stops early once the node limit is passed; other errors just skip the child and go
            // on to its siblings.
            for (size_t i = 0; i < list.Size() && !tooMany; ++i) {
                NodeData child;
                if (ReadNode(list.At(i), depth + 1, child))
                    node.children.push_back(std::move(child));
                else
                    ok = false;
            }
        }
        return ok && !tooMany;
    }
};

namespace {

// Checks every reference against the finished tree. `ancestors` ends with the node being checked.
bool CheckReferences(const NodeData& node, std::vector<const NodeData*>& ancestors, const std::vector<NodeData>& roots,
                     const std::string& file, DataErrors& errors) {
    ancestors.push_back(&node);
    bool ok = true;
    for (auto& comp : node.components) {
        // For a nested root at depth 2 with a component one level below it, there are 4 ancestors
        // and scopeUp is 1, so the index is 4 - 1 - 1 = 2, the nested root. A scene's own
        // components give -1, hence no scope node.
        long scopeIndex = static_cast<long>(ancestors.size()) - 1 - comp.scopeUp;
        const NodeData* scope = scopeIndex >= 0 ? ancestors[static_cast<size_t>(scopeIndex)] : nullptr;
        for (auto& field : comp.fields)
            for (auto& path : field.paths) {
                if (!path || FindNodeData(roots, *path, scope)) continue;
                errors.Add(file, comp.where + ".fields." + field.name, "no node '" + *path + "' here");
                ok = false;
            }
    }
    // The recursive call stands before `&& ok`; the other way round, one bad reference would keep
    // later children from being checked.
    for (auto& child : node.children) ok = CheckReferences(child, ancestors, roots, file, errors) && ok;
    ancestors.pop_back();
    return ok;
}

} // namespace

// The registry is kept by reference and must outlive the loader.
TemplateLoader::TemplateLoader(const ComponentRegistry& registry, TemplateSource source)
    : _registry(registry), _source(std::move(source)) {}

TemplatePtr TemplateLoader::LoadTemplate(const nlohmann::json& json, const std::string& name, const std::string& file,
                                         DataErrors& errors) const {
    Pass pass(*this, false);
    JsonCursor root(json, file, errors);
    std::vector<NodeData> roots(1);
    size_t before = errors.Count();
    bool ok = pass.ReadNode(root, 0, roots[0]);
    std::vector<const NodeData*> ancestors;
    if (ok) ok = CheckReferences(roots[0], ancestors, roots, file, errors);
    // The caller's error list may already hold entries from other files, so the count is compared
    // with its value before this load instead of with zero.
    if (!ok || errors.Count() != before) return nullptr;
    return std::make_shared<ObjectTemplate>(name, file, false, std::move(roots));
}

TemplatePtr TemplateLoader::LoadScene(const nlohmann::json& json, const std::string& name, const std::string& file,
                                      DataErrors& errors) const {
    Pass pass(*this, true);
    JsonCursor root(json, file, errors);
    size_t before = errors.Count();
    if (!root.ExpectObject()) return nullptr;
    bool ok = Pass::OnlyKeys(root, {"name", "nodes"});
    // The name in the JSON is only checked to be a string; the scene is named by the `name`
    // argument.
    if (root.Has("name") && !root["name"].AsString()) ok = false;
    JsonCursor list = root["nodes"];
    if (!list.ExpectArray()) return nullptr;
    std::vector<NodeData> roots;
    for (size_t i = 0; i < list.Size() && !pass.tooMany; ++i) {
        NodeData node;
        if (pass.ReadNode(list.At(i), 0, node))
            roots.push_back(std::move(node));
        else
            ok = false;
    }
    std::vector<const NodeData*> ancestors;
    // Each check leaves `ancestors` as it found it, so the one vector starts empty for each root.
    if (ok)
        for (auto& r : roots) ok = CheckReferences(r, ancestors, roots, file, errors) && ok;
    if (!ok || errors.Count() != before) return nullptr;
    return std::make_shared<ObjectTemplate>(name, file, true, std::move(roots));
}

TemplatePtr TemplateLoader::LoadTemplateText(std::string_view text, const std::string& name, const std::string& file,
                                             DataErrors& errors, JsonLimits limits) const {
    auto json = JsonReader::Parse(text, file, errors, limits);
    return json ? LoadTemplate(*json, name, file, errors) : nullptr;
}

TemplatePtr TemplateLoader::LoadSceneText(std::string_view text, const std::string& name, const std::string& file,
                                          DataErrors& errors, JsonLimits limits) const {
    auto json = JsonReader::Parse(text, file, errors, limits);
    return json ? LoadScene(*json, name, file, errors) : nullptr;
}

} // namespace engine::assets
