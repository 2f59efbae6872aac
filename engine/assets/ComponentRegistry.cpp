/*
 * Stores component descriptions by name and looks up their fields by linear search. Registration
 * adds an entry with no fields and returns a reference, through which the caller then appends
 * them.
 */
#include "engine/assets/ComponentRegistry.h"

#include "engine/core/Assert.h"

namespace engine::assets {

const FieldInfo* ComponentInfo::FindField(std::string_view field) const {
    for (auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

ComponentInfo& ComponentRegistry::Add(std::string name, std::function<std::unique_ptr<Component>()> create) {
    ENGINE_ASSERT(!name.empty(), "a component type needs a name");
    ENGINE_ASSERT(!_types.count(name), "component type '" + name + "' is registered twice");
    if (auto it = _types.find(name); it != _types.end()) return *it->second; // keep what templates point at
    auto info = std::make_unique<ComponentInfo>();
    info->name = name;
    info->create = std::move(create);
    // Taken before the move below; the unique_ptr keeps the object at one address even when the
    // map rehashes.
    ComponentInfo& ref = *info;
    _types[std::move(name)] = std::move(info);
    return ref;
}

const ComponentInfo* ComponentRegistry::Find(std::string_view name) const {
    auto it = _types.find(std::string(name));
    return it == _types.end() ? nullptr : it->second.get();
}

} // namespace engine::assets
