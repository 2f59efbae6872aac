#pragma once
#include "engine/input/InputAction.h"
#include "engine/input/InputBinding.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::input {

class InputActionAsset;

/// A named set of actions and their bindings. Enabling the map enables every action in it.
class InputActionMap {
public:
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return _name; }
    const std::string& id() const { return _id; }
    InputActionAsset& asset() const { return *_asset; }
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return _actions; }
    const std::vector<InputBinding>& bindings() const { return _bindings; }

    /// By name (case-insensitive) or id; throws NotFoundError when asked and the action is missing.
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
    void Enable();
    void Disable();
    /// True while any of its actions is enabled.
    bool enabled() const;

private:
    friend class InputActionAsset;
    InputActionMap(InputActionAsset& asset, std::string name, std::string id)
        : _asset(&asset), _name(std::move(name)), _id(std::move(id)) {}

    InputActionAsset* _asset;
    std::string _name;
    std::string _id;
    std::vector<std::unique_ptr<InputAction>> _actions;
    std::vector<InputBinding> _bindings;
};

} // namespace engine::input
