/*
 * Builds an asset's maps, actions and bindings from a JSON definition, then serves lookups over
 * them. Loading has two levels of failure: malformed data abandons the whole asset, while a
 * well-formed binding that cannot be resolved is logged and kept without a source. Sources, which
 * the actions evaluate at run time, are created as bindings are read. The asset registers with the
 * input system as the last step of loading and unregisters when destroyed.
 */
#include "engine/input/InputActionAsset.h"

#include "engine/assets/FieldParsers.h"
#include "engine/assets/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/input/InputErrors.h"
#include "engine/input/InputSystem.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine::input {

namespace {

using nlohmann::json;

using assets::JsonCursor;

std::optional<ActionType> ParseType(const JsonCursor& c) {
    return assets::ParseEnum<ActionType>(
        c, {{"Value", ActionType::Value}, {"Button", ActionType::Button}, {"PassThrough", ActionType::PassThrough}});
}

// Optional text members all read the same way; the first bad one fails the definition.
bool ReadTexts(const JsonCursor& obj, std::initializer_list<std::pair<const char*, std::string*>> members) {
    bool ok = true;
    // ReadMember stands left of && so the remaining members are still read after one has failed.
    for (auto& [key, out] : members) ok = assets::ReadMember(obj, key, *out) && ok;
    return ok;
}

// The result indexes Source::parts, so this order must match PART_DIRECTIONS in the action code.
// Names are case-sensitive; -1 means no such part.
int PartIndex(const std::string& name) {
    static const char* parts[] = {"up", "down", "left", "right"};
    for (int i = 0; i < 4; ++i)
        if (name == parts[i]) return i;
    return -1;
}

bool IsVectorComposite(const std::string& path) { return path == "2DVector" || path == "2D Vector"; }

} // namespace

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(InputSystem& system, std::string_view text,
                                                             std::string_view sourceName, assets::DataErrors& errors) {
    const std::string source(sourceName);
    auto parsed = assets::JsonReader::Parse(text, source, errors, {MAX_DEFINITION_BYTES, MAX_NESTING_DEPTH});
    if (!parsed) return nullptr;
    const JsonCursor root(*parsed, source, errors);
    // The comma operator reports the error first and then yields nullptr as the return value.
    if (!root.IsObject()) return root.Fail("not a JSON object"), nullptr;

    std::unique_ptr<InputActionAsset> asset(new InputActionAsset());
    if (!assets::ReadMember(root, "name", asset->_name) || !ReadControlSchemes(root, *asset)) return nullptr;
    const JsonCursor maps = root["maps"];
    if (!root.Has("maps")) return maps.Fail("missing"), nullptr;
    if (!maps.ExpectArray()) return nullptr;
    for (size_t m = 0; m < maps.Size(); ++m) {
        auto map = ReadMap(maps.At(m), *asset);
        if (!map) return nullptr;
        // These plain pointers stay valid when the map is moved into _maps, because each action is
        // a separate heap object owned by its map.
        for (auto& a : map->_actions) asset->_allActions.push_back(a.get());
        asset->_maps.push_back(std::move(map));
    }
    // Set only after everything has been read. On an earlier return _system is still null, so the
    // destructor does not unregister an asset that was never registered.
    asset->_system = &system;
    system.Register(*asset);
    return asset;
}

bool InputActionAsset::ReadControlSchemes(const JsonCursor& root, InputActionAsset& asset) {
    if (!root.Has("controlSchemes")) return true;
    const JsonCursor schemes = root["controlSchemes"];
    if (!schemes.ExpectArray()) return false;
    for (size_t i = 0; i < schemes.Size(); ++i) {
        std::string name;
        if (!schemes.At(i).ExpectObject() || !assets::RequireMember(schemes.At(i), "name", name)) return false;
        asset._controlSchemes.push_back(std::move(name));
    }
    return true;
}

std::unique_ptr<InputActionMap> InputActionAsset::ReadMap(const JsonCursor& jm, InputActionAsset& asset) {
    std::string mapName, mapId;
    if (!jm.ExpectObject() || !assets::RequireMember(jm, "name", mapName) || !assets::ReadMember(jm, "id", mapId))
        return nullptr;
    auto map = std::unique_ptr<InputActionMap>(new InputActionMap(asset, mapName, mapId));
    // Actions come first because each binding looks up its action by name in the map.
    if (!ReadActions(jm, *map) || !ReadBindings(jm, *map)) return nullptr;
    return map;
}

bool InputActionAsset::ReadActions(const JsonCursor& jm, InputActionMap& map) {
    const JsonCursor actions = jm["actions"];
    if (!jm.Has("actions")) return actions.Fail("missing");
    if (!actions.ExpectArray()) return false;
    for (size_t a = 0; a < actions.Size(); ++a) {
        const JsonCursor ja = actions.At(a);
        if (!ja.ExpectObject()) return false;
        std::string name, id, expected;
        bool initialStateCheck = false;
        if (!ja.Has("type")) return ja.FailAt("type", "missing");
        auto type = ParseType(ja["type"]);
        if (!type || !assets::RequireMember(ja, "name", name) ||
            !ReadTexts(ja, {{"id", &id}, {"expectedControlType", &expected}}) ||
            !assets::ReadMember(ja, "initialStateCheck", initialStateCheck))
            return false;
        // An empty name would be matched by every binding that leaves out its action.
        if (name.empty()) return ja.FailAt("name", "empty");
        // FindAction ignores case and also compares ids, so "fire" is rejected after "Fire", as is
        // a name equal to an earlier action's id.
        if (map.FindAction(name)) return ja.FailAt("name", "'" + name + "' appears twice");
        // The constructor is private and open to this class as a friend; std::make_unique could
        // not call it.
        map._actions.push_back(
            std::unique_ptr<InputAction>(new InputAction(map, name, id, *type, expected, initialStateCheck)));
    }
    return true;
}

// The composite head whose parts are being read, if any.
struct InputActionAsset::CompositeInProgress {
    // Points into the action's _sources and would dangle if that vector grew. AddBinding clears it
    // at each binding that is not a part, before another source is added.
    InputAction::Source* source = nullptr;
    InputAction* action = nullptr;
};

bool InputActionAsset::ReadBindings(const JsonCursor& jm, InputActionMap& map) {
    const JsonCursor bindings = jm["bindings"];
    if (!jm.Has("bindings")) return bindings.Fail("missing");
    if (!bindings.ExpectArray()) return false;
    // Lives across the loop because parts follow their head as separate entries. It is local to
    // one map, so a composite cannot continue into the next.
    CompositeInProgress composite;
    for (size_t b = 0; b < bindings.Size(); ++b) {
        const JsonCursor jb = bindings.At(b);
        if (!jb.ExpectObject()) return false;
        InputBinding binding;
        if (!assets::RequireMember(jb, "path", binding.path) ||
            !ReadTexts(jb, {{"name", &binding.name},
                            {"id", &binding.id},
                            {"interactions", &binding.interactions},
                            {"processors", &binding.processors},
                            {"groups", &binding.groups},
                            {"action", &binding.action}}) ||
            !assets::ReadMember(jb, "isComposite", binding.isComposite) ||
            !assets::ReadMember(jb, "isPartOfComposite", binding.isPartOfComposite))
            return false;
        AddBinding(map, std::move(binding), composite, jb);
    }
    return true;
}

// A binding that cannot be used is logged and kept, unused, so binding indices match the file.
void InputActionAsset::AddBinding(InputActionMap& map, InputBinding binding, CompositeInProgress& composite,
                                  const JsonCursor& where) {
    // For a "Move" composite at index 1 with its four parts at 2 to 5, the action gets a single
    // source whose binding is 1, while its binding indices list 1 to 5.
    const std::string& source = where.File();
    const std::string bf = where.Path();
    const int index = int(map._bindings.size());
    InputAction* action = map.FindAction(binding.action);
    if (!binding.isPartOfComposite) composite = {};
    // Parts are let through without an action of their own, since they take the head's.
    if (!action && !binding.isPartOfComposite) {
        Log::Warning("{}: {}.action: no action '{}' in map '{}'; binding ignored", source, bf, binding.action,
                     map.name());
    } else if (binding.isComposite) {
        if (!IsVectorComposite(binding.path)) {
            Log::Warning("{}: {}.path: unsupported composite '{}'; binding ignored", source, bf, binding.path);
        } else {
            InputAction::Source s;
            s.binding = index;
            s.composite = true;
            action->_sources.push_back(s);
            composite = {&action->_sources.back(), action};
        }
    } else if (binding.isPartOfComposite) {
        int part = PartIndex(binding.name);
        binding.control = ParseControlPath(binding.path);
        // Parts that follow a rejected head also end up here, because no composite was started for
        // them.
        if (!composite.source) {
            Log::Warning("{}: {}: composite part without a composite; binding ignored", source, bf);
        } else if (part < 0) {
            Log::Warning("{}: {}.name: unknown composite part '{}' (up, down, left or right)", source, bf,
                         binding.name);
        } else if (!binding.control.IsValid()) {
            Log::Warning("{}: {}.path: unknown control '{}'; binding ignored", source, bf, binding.path);
        } else {
            // If a part name is repeated under one head, the later control replaces the earlier
            // one.
            composite.source->parts[size_t(part)] = binding.control;
        }
        // The head's action replaces whatever the part itself named, and is null when there is no
        // head.
        action = composite.action;
    } else {
        binding.control = ParseControlPath(binding.path);
        if (!binding.control.IsValid()) {
            Log::Warning("{}: {}.path: unknown control '{}'; binding ignored", source, bf, binding.path);
        } else {
            InputAction::Source s;
            s.binding = index;
            s.control = binding.control;
            action->_sources.push_back(s);
        }
    }
    // Indices are listed even for bindings that were warned about above, as long as an action is
    // known, so a listed binding need not have a source.
    if (action) action->_bindingIndices.push_back(index);
    map._bindings.push_back(std::move(binding));
}

InputActionAsset::~InputActionAsset() {
    if (_system) _system->Unregister(*this);
}

// The pointers refer to the maps' own storage and must not outlive the asset. Positions here run
// across all maps, unlike the per-map index from FindBinding.
std::vector<const InputBinding*> InputActionAsset::bindings() const {
    std::vector<const InputBinding*> out;
    for (auto& m : _maps)
        for (auto& b : m->bindings()) out.push_back(&b);
    return out;
}

// Compares addresses without following them, so null simply gives false.
bool InputActionAsset::Contains(const InputAction* action) const {
    return std::find(_allActions.begin(), _allActions.end(), action) != _allActions.end();
}

void InputActionAsset::Enable() {
    for (auto& m : _maps) m->Enable();
}

void InputActionAsset::Disable() {
    for (auto& m : _maps) m->Disable();
}

// Map names must match exactly, including case, unlike action names. Braces are removed from the
// argument only for the id comparison, so "{ab12}" finds the id "ab12". Maps without an id are
// skipped there, or "" and "{}" would match them.
InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId, bool throwIfNotFound) const {
    std::string_view id = nameOrId;
    if (id.size() >= 2 && id.front() == '{' && id.back() == '}') id = id.substr(1, id.size() - 2);
    for (auto& m : _maps)
        if (m->name() == nameOrId || (!m->id().empty() && m->id() == id)) return m.get();
    if (throwIfNotFound)
        throw NotFoundError("Cannot find action map '" + std::string(nameOrId) + "' in actions '" + _name + "'");
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    // Splits at the first slash: "UI/a/b" looks for action "a/b" in map "UI". With a slash present
    // there is no fallback to searching every map.
    if (size_t slash = nameOrId.find('/'); slash != std::string_view::npos) {
        // The map lookup is left not to throw, so a failure is reported below with the full path.
        if (InputActionMap* m = FindActionMap(nameOrId.substr(0, slash)))
            if (InputAction* a = m->FindAction(nameOrId.substr(slash + 1))) return a;
    } else {
        for (auto& m : _maps)
            if (InputAction* a = m->FindAction(nameOrId)) return a;
    }
    if (throwIfNotFound)
        throw NotFoundError("Cannot find action '" + std::string(nameOrId) + "' in actions '" + _name + "'");
    return nullptr;
}

int InputActionAsset::FindBinding(const InputBinding& mask, InputAction*& action) const {
    action = nullptr;
    for (auto& m : _maps)
        for (size_t i = 0; i < m->bindings().size(); ++i)
            if (m->bindings()[i].Matches(mask)) {
                // Can be null even though an index is returned, when the binding names no action
                // of its map. Callers must check both results.
                action = m->FindAction(m->bindings()[i].action);
                return int(i);
            }
    return -1;
}

} // namespace engine::input
