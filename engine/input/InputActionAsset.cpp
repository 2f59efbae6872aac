#include "engine/input/InputActionAsset.h"

#include "engine/core/Log.h"
#include "engine/input/InputErrors.h"
#include "engine/input/InputSystem.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine::input {

namespace {

using nlohmann::json;

struct Reader {
    std::string source;
    [[noreturn]] void Fail(const std::string& field, const std::string& why) const {
        throw FormatError(source + ": " + field + ": " + why);
    }
    const json& Member(const json& obj, const char* key, const std::string& field) const {
        auto it = obj.find(key);
        if (it == obj.end()) Fail(field + "." + key, "missing");
        return *it;
    }
    std::string String(const json& obj, const char* key, const std::string& field, bool required) const {
        auto it = obj.find(key);
        if (it == obj.end()) {
            if (required) Fail(field + "." + key, "missing");
            return {};
        }
        if (!it->is_string()) Fail(field + "." + key, "not a text");
        return it->get<std::string>();
    }
    bool Bool(const json& obj, const char* key, const std::string& field) const {
        auto it = obj.find(key);
        if (it == obj.end()) return false;
        if (!it->is_boolean()) Fail(field + "." + key, "not true or false");
        return it->get<bool>();
    }
    const json& Array(const json& obj, const char* key, const std::string& field) const {
        const json& a = Member(obj, key, field);
        if (!a.is_array()) Fail(field + "." + key, "not a list");
        return a;
    }
};

ActionType ParseType(const Reader& r, const std::string& text, const std::string& field) {
    if (text == "Value") return ActionType::Value;
    if (text == "Button") return ActionType::Button;
    if (text == "PassThrough") return ActionType::PassThrough;
    r.Fail(field, "unknown action type '" + text + "' (Value, Button or PassThrough)");
}

int PartIndex(const std::string& name) {
    static const char* parts[] = {"up", "down", "left", "right"};
    for (int i = 0; i < 4; ++i)
        if (name == parts[i]) return i;
    return -1;
}

bool IsVectorComposite(const std::string& path) { return path == "2DVector" || path == "2D Vector"; }

} // namespace

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(InputSystem& system, std::string_view text,
                                                             std::string_view sourceName) {
    Reader r{std::string(sourceName)};
    if (text.size() > MAX_DEFINITION_BYTES) r.Fail("(file)", "larger than " + std::to_string(MAX_DEFINITION_BYTES) + " bytes");
    bool tooDeep = false;
    json root = json::parse(
        text.begin(), text.end(),
        [&](int depth, json::parse_event_t, json&) {
            if (depth > MAX_NESTING_DEPTH) tooDeep = true;
            return !tooDeep;
        },
        false);
    if (tooDeep) r.Fail("(file)", "nested deeper than " + std::to_string(MAX_NESTING_DEPTH) + " levels");
    if (root.is_discarded() || !root.is_object()) r.Fail("(file)", "not a JSON object");

    std::unique_ptr<InputActionAsset> asset(new InputActionAsset());
    asset->_name = r.String(root, "name", "", false);
    if (auto it = root.find("controlSchemes"); it != root.end()) {
        if (!it->is_array()) r.Fail("controlSchemes", "not a list");
        for (size_t i = 0; i < it->size(); ++i)
            asset->_controlSchemes.push_back(r.String((*it)[i], "name", "controlSchemes[" + std::to_string(i) + "]", true));
    }
    const json& maps = r.Array(root, "maps", "");
    for (size_t m = 0; m < maps.size(); ++m) {
        std::string mf = "maps[" + std::to_string(m) + "]";
        const json& jm = maps[m];
        if (!jm.is_object()) r.Fail(mf, "not an object");
        auto map = std::unique_ptr<InputActionMap>(
            new InputActionMap(*asset, r.String(jm, "name", mf, true), r.String(jm, "id", mf, false)));
        const json& actions = r.Array(jm, "actions", mf);
        for (size_t a = 0; a < actions.size(); ++a) {
            std::string af = mf + ".actions[" + std::to_string(a) + "]";
            const json& ja = actions[a];
            if (!ja.is_object()) r.Fail(af, "not an object");
            std::string name = r.String(ja, "name", af, true);
            if (name.empty()) r.Fail(af + ".name", "empty");
            if (map->FindAction(name)) r.Fail(af + ".name", "'" + name + "' appears twice");
            ActionType type = ParseType(r, r.String(ja, "type", af, true), af + ".type");
            map->_actions.push_back(std::unique_ptr<InputAction>(
                new InputAction(*map, name, r.String(ja, "id", af, false), type,
                                r.String(ja, "expectedControlType", af, false), r.Bool(ja, "initialStateCheck", af))));
        }
        const json& bindings = r.Array(jm, "bindings", mf);
        InputAction::Source* composite = nullptr;
        InputAction* compositeAction = nullptr;
        for (size_t b = 0; b < bindings.size(); ++b) {
            std::string bf = mf + ".bindings[" + std::to_string(b) + "]";
            const json& jb = bindings[b];
            if (!jb.is_object()) r.Fail(bf, "not an object");
            InputBinding binding;
            binding.name = r.String(jb, "name", bf, false);
            binding.id = r.String(jb, "id", bf, false);
            binding.path = r.String(jb, "path", bf, true);
            binding.interactions = r.String(jb, "interactions", bf, false);
            binding.processors = r.String(jb, "processors", bf, false);
            binding.groups = r.String(jb, "groups", bf, false);
            binding.action = r.String(jb, "action", bf, false);
            binding.isComposite = r.Bool(jb, "isComposite", bf);
            binding.isPartOfComposite = r.Bool(jb, "isPartOfComposite", bf);
            const int index = int(map->_bindings.size());
            InputAction* action = map->FindAction(binding.action);
            if (!binding.isPartOfComposite) {
                composite = nullptr;
                compositeAction = nullptr;
            }
            if (!action && !binding.isPartOfComposite) {
                Log::Warning("{}: {}.action: no action '{}' in map '{}'; binding ignored", r.source, bf, binding.action,
                             map->name());
            } else if (binding.isComposite) {
                if (!IsVectorComposite(binding.path)) {
                    Log::Warning("{}: {}.path: unsupported composite '{}'; binding ignored", r.source, bf, binding.path);
                } else {
                    InputAction::Source s;
                    s.binding = index;
                    s.composite = true;
                    action->_sources.push_back(s);
                    composite = &action->_sources.back();
                    compositeAction = action;
                }
            } else if (binding.isPartOfComposite) {
                int part = PartIndex(binding.name);
                binding.control = ParseControlPath(binding.path);
                if (!composite) {
                    Log::Warning("{}: {}: composite part without a composite; binding ignored", r.source, bf);
                } else if (part < 0) {
                    Log::Warning("{}: {}.name: unknown composite part '{}' (up, down, left or right)", r.source, bf,
                                 binding.name);
                } else if (!binding.control.IsValid()) {
                    Log::Warning("{}: {}.path: unknown control '{}'; binding ignored", r.source, bf, binding.path);
                } else {
                    composite->parts[size_t(part)] = binding.control;
                }
                action = compositeAction;
            } else {
                binding.control = ParseControlPath(binding.path);
                if (!binding.control.IsValid()) {
                    Log::Warning("{}: {}.path: unknown control '{}'; binding ignored", r.source, bf, binding.path);
                } else {
                    InputAction::Source s;
                    s.binding = index;
                    s.control = binding.control;
                    action->_sources.push_back(s);
                }
            }
            if (action) action->_bindingIndices.push_back(index);
            map->_bindings.push_back(std::move(binding));
        }
        for (auto& a : map->_actions) asset->_allActions.push_back(a.get());
        asset->_maps.push_back(std::move(map));
    }
    asset->_system = &system;
    system.Register(*asset);
    return asset;
}

InputActionAsset::~InputActionAsset() {
    if (_system) _system->Unregister(*this);
}

std::vector<const InputBinding*> InputActionAsset::bindings() const {
    std::vector<const InputBinding*> out;
    for (auto& m : _maps)
        for (auto& b : m->bindings()) out.push_back(&b);
    return out;
}

bool InputActionAsset::Contains(const InputAction* action) const {
    return std::find(_allActions.begin(), _allActions.end(), action) != _allActions.end();
}

void InputActionAsset::Enable() {
    for (auto& m : _maps) m->Enable();
}

void InputActionAsset::Disable() {
    for (auto& m : _maps) m->Disable();
}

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
    if (size_t slash = nameOrId.find('/'); slash != std::string_view::npos) {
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
                action = m->FindAction(m->bindings()[i].action);
                return int(i);
            }
    return -1;
}

} // namespace engine::input
