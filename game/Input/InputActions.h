#pragma once
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::input {
class InputSystem;
}

/// The game's action asset: the map "Player" and its six actions, parsed from the definition held below.
/// Owned by PlayerInput; nothing is enabled until the facade asks.
class InputActions {
public:
    using InputAction = engine::input::InputAction;
    using CallbackContext = engine::input::CallbackContext;

    /// The definition the game ships with.
    static const std::string_view DEFINITION;

    class IPlayerActions {
    public:
        virtual ~IPlayerActions() = default;
        virtual void OnMovement(const CallbackContext& context) = 0;
        virtual void OnGravityChange(const CallbackContext& context) = 0;
        virtual void OnEscape(const CallbackContext& context) = 0;
        virtual void OnSpace(const CallbackContext& context) = 0;
        virtual void OnNailObject(const CallbackContext& context) = 0;
        virtual void OnTouchPress(const CallbackContext& context) = 0;
    };

    /// A light view of the map "Player".
    struct PlayerActions {
        InputActions* m_Wrapper;
        explicit PlayerActions(InputActions& wrapper) : m_Wrapper(&wrapper) {}
        InputAction* Movement() const { return m_Wrapper->m_Player_Movement; }
        InputAction* GravityChange() const { return m_Wrapper->m_Player_GravityChange; }
        InputAction* Escape() const { return m_Wrapper->m_Player_Escape; }
        InputAction* Space() const { return m_Wrapper->m_Player_Space; }
        InputAction* NailObject() const { return m_Wrapper->m_Player_NailObject; }
        InputAction* TouchPress() const { return m_Wrapper->m_Player_TouchPress; }
        engine::input::InputActionMap* Get() const { return m_Wrapper->m_Player; }
        operator engine::input::InputActionMap*() const { return Get(); }
        void Enable() const { Get()->Enable(); }
        void Disable() const { Get()->Disable(); }
        bool enabled() const { return Get()->enabled(); }
        /// Replaces the registered callbacks object (none: removes every handler).
        void SetCallbacks(IPlayerActions* instance) const;
    };

    /// Parses the definition. One that cannot be used (bad JSON, no map "Player" or one of its actions
    /// missing) is logged with the field, and the built-in definition is used instead.
    explicit InputActions(engine::input::InputSystem& system, std::string_view definition = DEFINITION);
    ~InputActions() = default;
    InputActions(const InputActions&) = delete;
    InputActions& operator=(const InputActions&) = delete;

    /// Destroys the asset; the wrapper is unusable afterwards (its actions read as none).
    void Dispose();
    engine::input::InputActionAsset* asset() const { return _asset.get(); }

    const std::optional<engine::input::InputBinding>& bindingMask() const { return _asset->bindingMask(); }
    void bindingMask(std::optional<engine::input::InputBinding> mask) { _asset->bindingMask(std::move(mask)); }
    const std::optional<std::vector<engine::input::DeviceKind>>& devices() const { return _asset->devices(); }
    void devices(std::optional<std::vector<engine::input::DeviceKind>> d) { _asset->devices(std::move(d)); }
    const std::vector<std::string>& controlSchemes() const { return _asset->controlSchemes(); }
    bool Contains(const InputAction* action) const { return _asset->Contains(action); }
    auto begin() const { return _asset->begin(); }
    auto end() const { return _asset->end(); }
    void Enable() { _asset->Enable(); }
    void Disable() { _asset->Disable(); }
    std::vector<const engine::input::InputBinding*> bindings() const { return _asset->bindings(); }
    InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const {
        return _asset->FindAction(actionNameOrId, throwIfNotFound);
    }
    int FindBinding(const engine::input::InputBinding& bindingMask, InputAction*& action) const {
        return _asset->FindBinding(bindingMask, action);
    }

    PlayerActions Player() { return PlayerActions(*this); }

private:
    bool Bind(engine::input::InputSystem& system, std::string_view definition, engine::assets::DataErrors& errors);

    std::unique_ptr<engine::input::InputActionAsset> _asset;
    engine::input::InputActionMap* m_Player = nullptr;
    IPlayerActions* m_PlayerActionsCallbackInterface = nullptr;
    InputAction* m_Player_Movement = nullptr;
    InputAction* m_Player_GravityChange = nullptr;
    InputAction* m_Player_Escape = nullptr;
    InputAction* m_Player_Space = nullptr;
    InputAction* m_Player_NailObject = nullptr;
    InputAction* m_Player_TouchPress = nullptr;
};
