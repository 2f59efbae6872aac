/*
 * Loads templates by name, keeps them, and lets them nest. The public lookups all end in Load,
 * which answers from _loaded when it can and otherwise reads the file and runs the loader. The
 * loader calls back into GetFor for nested templates, so Load is re-entered, and _loading holds
 * the names still in progress. Scenes use the same loader but are not kept.
 */
#include "engine/assets/TemplateLibrary.h"

#include "engine/assets/JsonCursor.h"

namespace engine::assets {

// The loader's callback captures this, so the library must stay at the same address for as long as
// the loader is used.
TemplateLibrary::TemplateLibrary(const ContentRoot& content, const ComponentRegistry& registry, std::string folder,
                                 JsonLimits limits)
    : _content(content),
      _loader(registry, [this](const std::string& name, const JsonCursor& where) { return GetFor(name, where); }),
      _folder(std::move(folder)), _limits(limits) {}

TemplatePtr TemplateLibrary::Get(const std::string& name) {
    DataErrors errors;
    TemplatePtr result = Get(name, errors);
    errors.Log();
    return result;
}

// Empty requester and field mark a direct request, with no file to blame.
TemplatePtr TemplateLibrary::Get(const std::string& name, DataErrors& errors) { return Load(name, errors, "", ""); }

TemplatePtr TemplateLibrary::GetFor(const std::string& name, const JsonCursor& where) {
    return Load(name, where.Errors(), where.File(), where.Path());
}

// If A nests B and B nests A, the second request for A finds it in _loading and gets nullptr with
// an error at B's field, rather than recursing without end. That answer is not stored, because the
// outer load of A is still to give its result.
TemplatePtr TemplateLibrary::Load(const std::string& name, DataErrors& errors, const std::string& requester,
                                  const std::string& field) {
    if (auto it = _loaded.find(name); it != _loaded.end()) {
        // A stored nullptr is an earlier failure: the file is not read again, but each new asker
        // gets a message at its own field.
        if (!it->second)
            errors.Add(requester.empty() ? _content.DisplayName(PathOf(name)) : requester, field,
                       "template '" + name + "' failed to load");
        return it->second;
    }
    std::string relative = PathOf(name);
    if (name.empty() || !ContentRoot::IsSafe(relative)) {
        errors.Add(requester.empty() ? name : requester, field, "'" + name + "' is not a template name");
        return nullptr;
    }
    if (_loading.count(name)) {
        errors.Add(requester, field, "template '" + name + "' contains itself");
        return nullptr;
    }
    _loading.insert(name);
    TemplatePtr result;
    if (auto json = _content.ReadJson(relative, errors, _limits))
        result = _loader.LoadTemplate(*json, name, _content.DisplayName(relative), errors);
    _loading.erase(name);
    // Failures are stored too, and nothing in the class removes an entry, so a corrected file is
    // not picked up by this library.
    _loaded[name] = result;
    // Adds the asking field to the reasons already collected; a direct request has those reasons
    // alone.
    if (!result && !requester.empty()) errors.Add(requester, field, "template '" + name + "' failed to load");
    return result;
}

TemplatePtr TemplateLibrary::LoadScene(const std::string& relativePath, DataErrors& errors) {
    auto json = _content.ReadJson(relativePath, errors, _limits);
    if (!json) return nullptr;
    std::filesystem::path p(relativePath);
    // The scene is named after the file without folder or extension: "scenes/Town.json" becomes
    // "Town".
    return _loader.LoadScene(*json, p.stem().string(), _content.DisplayName(relativePath), errors);
}

} // namespace engine::assets
