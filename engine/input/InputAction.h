#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/ControlPath.h"

#include <array>
#include <string>
#include <vector>

namespace engine::input {

class InputAction;
class InputActionMap;
class InputSystem;

enum class ActionType { Value, Button, PassThrough };
enum class ActionPhase { Disabled, Waiting, Started, Performed, Canceled };

/// What a started / performed / canceled handler receives.
struct CallbackContext {
    InputAction* action = nullptr;
    ActionPhase phase = ActionPhase::Disabled;
    Vec2 value{};
    /// The value at the moment of the notification (Vec2, float or bool).
    template <class T> T ReadValue() const;
    bool started() const { return phase == ActionPhase::Started; }
    bool performed() const { return phase == ActionPhase::Performed; }
    bool canceled() const { return phase == ActionPhase::Canceled; }
};
template <> inline Vec2 CallbackContext::ReadValue<Vec2>() const { return value; }
template <> inline float CallbackContext::ReadValue<float>() const { return value.x; }
template <> inline bool CallbackContext::ReadValue<bool>() const { return value.SqrLength() > 0; }

/// An action of a map. Its value comes from its bindings:
///   Value: the most actuated binding wins; started + performed when it becomes actuated, performed on
///          every change, canceled when nothing is actuated.
///   Button: started + performed when pressed past the press point, canceled on release.
///   PassThrough: no disambiguation, the binding that changed last gives the value; started when it
///          becomes actuated, performed on every change, canceled when it stops.
/// With the initial state check, enabling while a control is held reports it at the next input update;
/// without it, a held control is noticed only when it changes.
class InputAction {
public:
    static constexpr float PRESS_POINT = 0.5f;

    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return _name; }
    const std::string& id() const { return _id; }
    ActionType type() const { return _type; }
    const std::string& expectedControlType() const { return _expectedControlType; }
    bool initialStateCheck() const { return _initialStateCheck; }
    InputActionMap& actionMap() const { return *_map; }
    /// Indices of this action's bindings in its map's binding list.
    const std::vector<int>& bindingIndices() const { return _bindingIndices; }

    void Enable();
    void Disable();
    bool enabled() const { return _enabled; }
    ActionPhase phase() const { return _phase; }
    /// The current value (zero while disabled or not actuated).
    template <class T> T ReadValue() const;
    bool IsPressed() const { return _enabled && _phase != ActionPhase::Waiting && _phase != ActionPhase::Disabled; }

    Event<const CallbackContext&> started;
    Event<const CallbackContext&> performed;
    Event<const CallbackContext&> canceled;

private:
    friend class InputActionMap;
    friend class InputActionAsset;
    friend class InputSystem;
    InputAction(InputActionMap& map, std::string name, std::string id, ActionType type, std::string controlType,
                bool initialStateCheck);

    struct Source {
        int binding = -1;
        bool composite = false;
        ControlRef control;
        std::array<ControlRef, 4> parts{}; // up, down, left, right
        ControlValue last;
    };
    ControlValue Evaluate(const InputSystem& system, const Source& source) const;
    bool SourceUsable(const Source& source) const;
    void Update(const InputSystem& system);
    // How each action type turns its sources' values into phases; `active` is whether it had started.
    void UpdateButton(const std::vector<ControlValue>& current, bool active);
    void UpdateValue(const std::vector<ControlValue>& current, bool active);
    void UpdatePassThrough(const ControlValue& latest, bool active);
    /// Started, then performed unless a started handler switched the action off.
    void Begin();
    void Perform();
    void Cancel();
    void Notify(Event<const CallbackContext&>& event, ActionPhase phase);

    InputActionMap* _map;
    std::string _name;
    std::string _id;
    ActionType _type;
    std::string _expectedControlType;
    bool _initialStateCheck;
    std::vector<int> _bindingIndices;
    std::vector<Source> _sources;
    bool _enabled = false;
    bool _pendingInitialCheck = false;
    ActionPhase _phase = ActionPhase::Disabled;
    Vec2 _value{};
};
template <> inline Vec2 InputAction::ReadValue<Vec2>() const { return _enabled ? _value : Vec2{}; }
template <> inline float InputAction::ReadValue<float>() const { return _enabled ? _value.x : 0.0f; }
template <> inline bool InputAction::ReadValue<bool>() const { return IsPressed(); }

} // namespace engine::input
