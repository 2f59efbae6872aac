/*
 * Builds the player's input actions from a JSON definition and connects them to a callbacks
 * object. The constructor passes the text to Bind, which parses it into an asset and looks up the
 * map and its actions by name; if that fails, the half-built state is dropped and the built-in
 * text is bound instead. The cached map and action pointers refer to objects reached through the
 * asset, so they are set after parsing and cleared before the asset goes. SetCallbacks relies on a
 * completed Bind, as it uses the action pointers without checking them.
 */
#include "Input/InputActions.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

// The map and action names here must match the strings that Bind looks up, and each binding's
// "action" must match an action name. A composite binding is followed by its parts: the "2D
// Vector" entry of Movement comes first, then up, down, left and right as W, S, A and D.
// GravityChange has only left and right parts, so the arrow keys drive it along one axis, while
// the right stick can give both. The view points at a string literal, which lives as long as the
// program.
const std::string_view InputActions::DEFINITION = R"json({
    "name": "InputActions",
    "maps": [
        {
            "name": "Player",
            "id": "3f1c9a52-7d4e-4b8a-9c21-5e6f70a1b2c3",
            "actions": [
                {"name": "Movement", "type": "PassThrough", "id": "a41e0c77-2b5d-4f3a-8e19-0c6d2b7a9f10",
                 "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": true},
                {"name": "GravityChange", "type": "Value", "id": "b52f1d88-3c6e-4a4b-9f2a-1d7e3c8b0a21",
                 "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": true},
                {"name": "Escape", "type": "Button", "id": "c6301e99-4d7f-4b5c-8a3b-2e8f4d9c1b32",
                 "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "Space", "type": "Button", "id": "d7412faa-5e80-4c6d-9b4c-3f905eadc243",
                 "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "NailObject", "type": "Button", "id": "e85230bb-6f91-4d7e-8c5d-40a16fbed354",
                 "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "TouchPress", "type": "PassThrough", "id": "f96341cc-70a2-4e8f-9d6e-51b270cfe465",
                 "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": true}
            ],
            "bindings": [
                {"name": "2D Vector", "id": "0a7452dd-81b3-4f90-8e7f-62c381d0f576", "path": "2DVector",
                 "interactions": "", "processors": "", "groups": "", "action": "Movement",
                 "isComposite": true, "isPartOfComposite": false},
                {"name": "up", "id": "1b8563ee-92c4-4a01-9f80-73d492e10687", "path": "<Keyboard>/w",
                 "interactions": "", "processors": "", "groups": "", "action": "Movement",
                 "isComposite": false, "isPartOfComposite": true},
                {"name": "down", "id": "2c9674ff-a3d5-4b12-8a91-84e5a3f21798", "path": "<Keyboard>/s",
                 "interactions": "", "processors": "", "groups": "", "action": "Movement",
                 "isComposite": false, "isPartOfComposite": true},
                {"name": "left", "id": "3da78500-b4e6-4c23-9ba2-95f6b40328a9", "path": "<Keyboard>/a",
                 "interactions": "", "processors": "", "groups": "", "action": "Movement",
                 "isComposite": false, "isPartOfComposite": true},
                {"name": "right", "id": "4eb89611-c5f7-4d34-8cb3-a607c51439ba", "path": "<Keyboard>/d",
                 "interactions": "", "processors": "", "groups": "", "action": "Movement",
                 "isComposite": false, "isPartOfComposite": true},
                {"name": "", "id": "5fc9a722-d608-4e45-9dc4-b718d6254acb", "path": "<Keyboard>/escape",
                 "interactions": "", "processors": "", "groups": "", "action": "Escape",
                 "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "60dab833-e719-4f56-8ed5-c829e7365bdc", "path": "<Gamepad>/leftStick",
                 "interactions": "", "processors": "", "groups": "", "action": "Movement",
                 "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "71ebc944-f82a-4067-9fe6-d93af8476ced", "path": "<Keyboard>/space",
                 "interactions": "", "processors": "", "groups": "", "action": "Space",
                 "isComposite": false, "isPartOfComposite": false},
                {"name": "2D Vector", "id": "82fcda55-093b-4178-8af7-ea4b09587dfe", "path": "2DVector",
                 "interactions": "", "processors": "", "groups": "", "action": "GravityChange",
                 "isComposite": true, "isPartOfComposite": false},
                {"name": "left", "id": "930deb66-1a4c-4289-9b08-fb5c1a698e0f", "path": "<Keyboard>/leftArrow",
                 "interactions": "", "processors": "", "groups": "", "action": "GravityChange",
                 "isComposite": false, "isPartOfComposite": true},
                {"name": "right", "id": "a41efc77-2b5d-439a-8c19-0c6d2b7a9f20", "path": "<Keyboard>/rightArrow",
                 "interactions": "", "processors": "", "groups": "", "action": "GravityChange",
                 "isComposite": false, "isPartOfComposite": true},
                {"name": "", "id": "b52f0d88-3c6e-44ab-9d2a-1d7e3c8b0a31", "path": "<Gamepad>/rightStick",
                 "interactions": "", "processors": "", "groups": "", "action": "GravityChange",
                 "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "c6301e99-4d7f-45bc-8e3b-2e8f4d9c1b42", "path": "<Keyboard>/e",
                 "interactions": "", "processors": "", "groups": "", "action": "NailObject",
                 "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "d7412faa-5e80-46cd-9f4c-3f905eadc253", "path": "<Touchscreen>/primaryTouch/position",
                 "interactions": "", "processors": "", "groups": "", "action": "TouchPress",
                 "isComposite": false, "isPartOfComposite": false}
            ]
        }
    ],
    "controlSchemes": []
})json";

// Tries the given definition first and returns at once when every name was found. Otherwise the
// collected errors are logged before the list is cleared for the second attempt, so the log shows
// what was wrong with the rejected text.
InputActions::InputActions(engine::input::InputSystem& system, std::string_view definition) {
    engine::assets::DataErrors errors;
    if (Bind(system, definition, errors)) return;
    errors.Log();
    engine::Log::Error("InputActions: the definition cannot be used; the built-in controls are used instead");
    // A failed Bind can leave an asset, a map and some of the action pointers set. With only
    // "Space" missing, for example, the other five already point into the rejected asset, so all
    // of it is cleared before binding again.
    Dispose();
    errors.Clear();
    Bind(system, DEFINITION, errors);
}

// Returns true only when the text parsed, the map "Player" exists and all six actions were found.
// On false the members may be partly filled, and the caller has to clear them.
bool InputActions::Bind(engine::input::InputSystem& system, std::string_view definition,
                        engine::assets::DataErrors& errors) {
    // The label under which the errors added below are filed, and the source name given to the
    // parser.
    static const std::string SOURCE = "InputActions";
    _asset = engine::input::InputActionAsset::FromJson(system, definition, SOURCE, errors);
    // Without an asset there is nothing to search, and the parser has been given the error list to
    // report into.
    if (!_asset) return false;
    m_Player = _asset->FindActionMap("Player");
    if (!m_Player) {
        errors.Add(SOURCE, "maps", "no map named 'Player'");
        return false;
    }
    bool ok = true;
    // Pairs each action name with the address of the member that caches it, so one loop both looks
    // up and stores. A new action needs a row here, a member, a line in Dispose and an entry in
    // the definition.
    const std::pair<const char*, InputAction**> actions[] = {
        {"Movement", &m_Player_Movement},     {"GravityChange", &m_Player_GravityChange},
        {"Escape", &m_Player_Escape},         {"Space", &m_Player_Space},
        {"NailObject", &m_Player_NailObject}, {"TouchPress", &m_Player_TouchPress},
    };
    for (auto& [name, slot] : actions) {
        *slot = m_Player->FindAction(name);
        // A missing action does not stop the loop, so one log shows every missing name: a
        // definition without "Escape" and "Space" adds two errors and still returns false.
        if (!*slot) {
            errors.Add(SOURCE, "maps.Player.actions", std::string("no action named '") + name + "'");
            ok = false;
        }
    }
    return ok;
}

// Clears the raw pointers before releasing the asset they lead into, so none is left dangling. The
// callbacks object is forgotten here, not unsubscribed. Afterwards the calls that forward to the
// asset, such as Enable or FindAction, must not be used, since they dereference it unchecked.
void InputActions::Dispose() {
    m_Player = nullptr;
    m_PlayerActionsCallbackInterface = nullptr;
    m_Player_Movement = m_Player_GravityChange = m_Player_Escape = nullptr;
    m_Player_Space = m_Player_NailObject = m_Player_TouchPress = nullptr;
    _asset.reset();
}

// Moves the subscriptions from the previous callbacks object to the new one. The table matches
// each action with its handler and serves both loops, so what is removed is exactly what was
// added: six actions with three phases each, or 18 subscriptions.
void InputActions::PlayerActions::SetCallbacks(IPlayerActions* instance) const {
    using Handler = void (IPlayerActions::*)(const CallbackContext&);
    const std::pair<InputAction*, Handler> table[] = {
        {Movement(), &IPlayerActions::OnMovement},     {GravityChange(), &IPlayerActions::OnGravityChange},
        {Escape(), &IPlayerActions::OnEscape},         {Space(), &IPlayerActions::OnSpace},
        {NailObject(), &IPlayerActions::OnNailObject}, {TouchPress(), &IPlayerActions::OnTouchPress},
    };
    // The old object goes first. Passing the same instance twice therefore leaves one subscription
    // per phase, where skipping this step would make each handler run twice.
    if (IPlayerActions* old = m_Wrapper->m_PlayerActionsCallbackInterface) {
        for (auto& [action, handler] : table) {
            action->started.Unsubscribe(old, handler);
            action->performed.Unsubscribe(old, handler);
            action->canceled.Unsubscribe(old, handler);
        }
    }
    // Remembered so that the next call knows whose handlers to remove; null is stored too, which
    // makes a second removal do nothing.
    m_Wrapper->m_PlayerActionsCallbackInterface = instance;
    if (instance) {
        // One handler serves started, performed and canceled, so an implementation that cares
        // about the phase has to tell them apart from the context.
        for (auto& [action, handler] : table) {
            action->started.Subscribe(instance, handler);
            action->performed.Subscribe(instance, handler);
            action->canceled.Subscribe(instance, handler);
        }
    }
}
