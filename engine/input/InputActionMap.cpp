/*
 * Looks up a map's actions by name or id and switches them on or off together. The map keeps no
 * enabled flag; its state is derived from its actions, which can also be switched singly.
 */
#include "engine/input/InputActionMap.h"

#include "engine/input/InputErrors.h"

#include <algorithm>
#include <cctype>

namespace engine::input {

namespace {
// The size test must come first, as std::equal reads as many characters from b as a has. The casts
// matter because std::tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower((unsigned char)x) == std::tolower((unsigned char)y);
           });
}
std::string_view StripBraces(std::string_view id) {
    if (id.size() >= 2 && id.front() == '{' && id.back() == '}') return id.substr(1, id.size() - 2);
    return id;
}
} // namespace

InputAction* InputActionMap::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    for (auto& a : _actions)
        if (SameName(a->name(), nameOrId) || (!a->id().empty() && a->id() == StripBraces(nameOrId))) return a.get();
    if (throwIfNotFound)
        throw NotFoundError("Cannot find action '" + std::string(nameOrId) + "' in map '" + _name + "'");
    return nullptr;
}

void InputActionMap::Enable() {
    for (auto& a : _actions) a->Enable();
}

void InputActionMap::Disable() {
    for (auto& a : _actions) a->Disable();
}

// One enabled action is enough; a map without actions reports false.
bool InputActionMap::enabled() const {
    return std::any_of(_actions.begin(), _actions.end(), [](auto& a) { return a->enabled(); });
}

} // namespace engine::input
