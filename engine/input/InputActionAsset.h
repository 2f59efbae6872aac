#pragma once
#include "engine/assets/DataErrors.h"
#include "engine/input/InputActionMap.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::assets {
class JsonCursor;
}

namespace engine::input {

class InputSystem;

/// Action maps parsed from a JSON definition:
///   {"name": ..., "maps": [{"name", "id", "actions": [{"name", "type": "Value"|"Button"|"PassThrough", "id",
///    "expectedControlType", "processors", "interactions", "initialStateCheck"}], "bindings": [{"name", "id",
///    "path", "interactions", "processors", "groups", "action", "isComposite", "isPartOfComposite"}]}],
///    "controlSchemes": []}
/// A composite head has path "2DVector" and is followed by parts named up / down / left / right.
/// The asset reads its devices from the input system it was made for.
class InputActionAsset {
public:
    static constexpr size_t MAX_DEFINITION_BYTES = 1 << 20;
    static constexpr int MAX_NESTING_DEPTH = 16;

    /// Parses a definition; on bad data returns nullptr and reports `source` and the field it could not use.
    /// Bindings it cannot resolve (unknown control paths, parts without a composite) are logged and never fire.
    static std::unique_ptr<InputActionAsset> FromJson(InputSystem& system, std::string_view json,
                                                      std::string_view source, assets::DataErrors& errors);
    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    const std::string& name() const { return _name; }
    const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return _maps; }
    const std::vector<std::string>& controlSchemes() const { return _controlSchemes; }

    /// Only bindings matching the mask are used (none: all).
    const std::optional<InputBinding>& bindingMask() const { return _bindingMask; }
    void bindingMask(std::optional<InputBinding> mask) { _bindingMask = std::move(mask); }
    /// Only controls of these devices are read (none: every device).
    const std::optional<std::vector<DeviceKind>>& devices() const { return _devices; }
    void devices(std::optional<std::vector<DeviceKind>> devices) { _devices = std::move(devices); }

    /// Every binding of every map, in order.
    std::vector<const InputBinding*> bindings() const;
    bool Contains(const InputAction* action) const;
    std::vector<InputAction*>::const_iterator begin() const { return _allActions.begin(); }
    std::vector<InputAction*>::const_iterator end() const { return _allActions.end(); }

    void Enable();
    void Disable();

    /// "Map/Action", an action name (first map that has it) or an id.
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
    InputActionMap* FindActionMap(std::string_view nameOrId, bool throwIfNotFound = false) const;
    /// Index (within its map) of the first binding matching the mask, and its action; -1 if none.
    int FindBinding(const InputBinding& mask, InputAction*& action) const;

    InputSystem* System() const { return _system; }

private:
    friend class InputSystem;
    InputActionAsset() = default;

    // The steps of FromJson; each reports what it cannot use and returns false (or nullptr).
    struct CompositeInProgress;
    static bool ReadControlSchemes(const assets::JsonCursor& root, InputActionAsset& asset);
    static std::unique_ptr<InputActionMap> ReadMap(const assets::JsonCursor& map, InputActionAsset& asset);
    static bool ReadActions(const assets::JsonCursor& map, InputActionMap& into);
    static bool ReadBindings(const assets::JsonCursor& map, InputActionMap& into);
    static void AddBinding(InputActionMap& map, InputBinding binding, CompositeInProgress& composite,
                           const assets::JsonCursor& where);

    InputSystem* _system = nullptr; // cleared if the system goes first
    std::string _name;
    std::vector<std::unique_ptr<InputActionMap>> _maps;
    std::vector<InputAction*> _allActions;
    std::vector<std::string> _controlSchemes;
    std::optional<InputBinding> _bindingMask;
    std::optional<std::vector<DeviceKind>> _devices;
};

} // namespace engine::input
