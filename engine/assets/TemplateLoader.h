#pragma once
#include "engine/assets/DataErrors.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/ObjectTemplate.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace engine::assets {

class ComponentRegistry;
class JsonCursor;

/// Reads object templates and scenes from JSON and checks everything before anything is built: component
/// types and fields against the registry, field values against their types, node references against the
/// tree. A template with any error is rejected whole, each error naming the file and the field.
///
/// Template: a node. Scene: {"name": .., "nodes": [node, ...]}. Node:
///     {"name": "Player", "active": true,
///      "transform": {"position": {"x": 0, "y": 0, "z": 0}, "rotation": 90, "scale": {"x": 1, "y": 1}},
///      "components": [{"type": "Mover", "fields": {"_speed": 2.5, "_target": "Body/Hand"}}],
///      "children": [node, ...]}
/// A node may instead start from another template: {"template": "Crate", "name": .., "transform": ..};
/// its own components and children are added to the copy. References are node paths relative to the
/// template's root ("" is the root itself); in a scene they start with a root's name.
class TemplateLoader {
public:
    /// Finds a template by name for nesting and template fields; nullptr after reporting at `where`.
    using TemplateSource = std::function<TemplatePtr(const std::string& name, const JsonCursor& where)>;
    /// Nodes per loaded template or scene, nested copies included.
    static constexpr size_t MAX_NODES = 20000;

    explicit TemplateLoader(const ComponentRegistry& registry, TemplateSource source = {});

    TemplatePtr LoadTemplate(const nlohmann::json& json, const std::string& name, const std::string& file,
                             DataErrors& errors) const;
    TemplatePtr LoadScene(const nlohmann::json& json, const std::string& name, const std::string& file,
                          DataErrors& errors) const;
    /// Parses (with the reader's caps) and loads.
    TemplatePtr LoadTemplateText(std::string_view text, const std::string& name, const std::string& file,
                                 DataErrors& errors, JsonLimits limits = {}) const;
    TemplatePtr LoadSceneText(std::string_view text, const std::string& name, const std::string& file,
                              DataErrors& errors, JsonLimits limits = {}) const;

private:
    struct Pass;
    const ComponentRegistry& _registry;
    TemplateSource _source;
};

} // namespace engine::assets
