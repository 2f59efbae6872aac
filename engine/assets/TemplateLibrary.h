#pragma once
#include "engine/assets/ContentRoot.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TemplateLoader.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine::assets {

class ComponentRegistry;
class JsonCursor;

/// Object templates by name, each read once from "<folder>/<name>.json" under the content root, with
/// nesting resolved through the library itself (a cycle is an error). A template that failed to load is
/// remembered as failed and reported once.
class TemplateLibrary {
public:
    TemplateLibrary(const ContentRoot& content, const ComponentRegistry& registry, std::string folder,
                    JsonLimits limits = {});

    /// The template, or nullptr after logging why (missing file, malformed, unknown component, ...).
    TemplatePtr Get(const std::string& name);
    /// The same, adding the reasons to `errors` instead of logging them.
    TemplatePtr Get(const std::string& name, DataErrors& errors);
    /// The same for a file being read: the reasons name `where`, the field that asked for the template.
    TemplatePtr GetFor(const std::string& name, const JsonCursor& where);
    /// Reads a scene file (a relative path under the content root); nullptr after adding the reasons.
    TemplatePtr LoadScene(const std::string& relativePath, DataErrors& errors);
    /// The relative path a template name is read from.
    std::string PathOf(const std::string& name) const { return _folder + "/" + name + ".json"; }

private:
    TemplatePtr Load(const std::string& name, DataErrors& errors, const std::string& requester,
                     const std::string& field);

    const ContentRoot& _content;
    TemplateLoader _loader;
    std::string _folder;
    JsonLimits _limits;
    std::unordered_map<std::string, TemplatePtr> _loaded; // nullptr: failed before
    std::unordered_set<std::string> _loading;
};

} // namespace engine::assets
