/*
 * Turns control readings into an action's phases and its started, performed and canceled
 * notifications. Update reads each source, compares it with the reading kept from last time and,
 * if something changed, passes the readings to the rule for the action's type. That rule sets the
 * value and then calls Begin, Perform or Cancel, which set the phase before notifying, so handlers
 * see current state. Handlers may disable the action, so _enabled is tested again after a
 * notification wherever more work follows.
 */
#include "engine/input/InputAction.h"

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace engine::input {

namespace {
// Same order as Source::parts: up, down, left, right, with up as +y.
constexpr Vec2 PART_DIRECTIONS[4] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
}

bool InputBinding::Matches(const InputBinding& mask) const {
    if (!mask.path.empty() && mask.path != path) return false;
    if (!mask.name.empty() && mask.name != name) return false;
    if (!mask.groups.empty()) {
        // The added semicolons make only whole group names match: ";Keyboard;Gamepad;" contains
        // ";Gamepad;" but not ";Game;".
        std::string list = ";" + groups + ";";
        if (list.find(";" + mask.groups + ";") == std::string::npos) return false;
    }
    return true;
}

InputAction::InputAction(InputActionMap& map, std::string name, std::string id, ActionType type,
                         std::string controlType, bool initialStateCheck)
    : _map(&map), _name(std::move(name)), _id(std::move(id)), _type(type), _expectedControlType(std::move(controlType)),
      _initialStateCheck(initialStateCheck) {}

bool InputAction::SourceUsable(const Source& source) const {
    const InputActionAsset& asset = _map->asset();
    if (asset.bindingMask() && !_map->bindings()[size_t(source.binding)].Matches(*asset.bindingMask())) return false;
    return true;
}

// A source ruled out by the binding mask or device list reads as zero, so changing either while a
// control is held shows up as a release at the next Update. In a composite the device list is
// applied to each part separately. Up and right together sum to (1, 1) and give about (0.71, 0.71)
// with magnitude 1.
ControlValue InputAction::Evaluate(const InputSystem& system, const Source& source) const {
    if (!SourceUsable(source)) return {};
    const auto& devices = _map->asset().devices();
    auto allowed = [&](const ControlRef& c) {
        return !devices || std::find(devices->begin(), devices->end(), c.device) != devices->end();
    };
    if (!source.composite) return allowed(source.control) ? system.Read(source.control) : ControlValue{};
    // Each held part gives its unit direction; opposite parts cancel; the sum is normalised.
    Vec2 sum{};
    for (int i = 0; i < 4; ++i) {
        const ControlRef& part = source.parts[size_t(i)];
        if (part.IsValid() && allowed(part) && system.Read(part).magnitude >= PRESS_POINT) sum += PART_DIRECTIONS[i];
    }
    Vec2 v = sum.Normalized();
    float m = v.Length();
    return {v, m, m > 0};
}

void InputAction::Enable() {
    if (_enabled) return;
    _enabled = true;
    _phase = ActionPhase::Waiting;
    _value = {};
    // What is held now is the baseline; only the initial state check reports it.
    if (InputSystem* system = _map->asset().System())
        for (auto& s : _sources) s.last = Evaluate(*system, s);
    _pendingInitialCheck = _initialStateCheck;
}

void InputAction::Disable() {
    if (!_enabled) return;
    // A canceled handler that calls this finds the phase already Canceled, so no second cancel is
    // raised.
    bool wasActive = _phase == ActionPhase::Started || _phase == ActionPhase::Performed;
    _enabled = false;
    _pendingInitialCheck = false;
    _value = {};
    if (wasActive) {
        _phase = ActionPhase::Canceled;
        Notify(canceled, ActionPhase::Canceled);
    }
    _phase = ActionPhase::Disabled;
}

void InputAction::Notify(Event<const CallbackContext&>& event, ActionPhase phase) {
    CallbackContext ctx{this, phase, _value};
    event.Raise(ctx);
}

void InputAction::Update(const InputSystem& system) {
    if (!_enabled) return;
    const bool initial = _pendingInitialCheck;
    _pendingInitialCheck = false;
    const size_t n = _sources.size();
    // Sized once up front because latest points into it.
    std::vector<ControlValue> current(n);
    const ControlValue* latest = nullptr; // the last source that changed
    for (size_t i = 0; i < n; ++i) {
        current[i] = Evaluate(system, _sources[i]);
        // The initial check has to count a held control as changed, since Enable already stored
        // that same reading in last.
        if (!(current[i] == _sources[i].last) || (initial && current[i].actuated)) latest = &current[i];
        _sources[i].last = current[i];
    }
    if (!latest) return;

    const bool active = _phase == ActionPhase::Started || _phase == ActionPhase::Performed;
    switch (_type) {
    case ActionType::Button:
        UpdateButton(current, active);
        break;
    case ActionType::Value:
        UpdateValue(current, active);
        break;
    case ActionType::PassThrough:
        UpdatePassThrough(*latest, active);
        break;
    }
}

// The strongest source decides, so releasing one of two held keys does not cancel. A trigger going
// 0.3, 0.6, 0.8, 0.4 begins at 0.6, only updates the value at 0.8 and cancels at 0.4.
void InputAction::UpdateButton(const std::vector<ControlValue>& current, bool active) {
    float mag = 0;
    for (auto& c : current) mag = std::max(mag, c.magnitude);
    const bool pressed = mag >= PRESS_POINT;
    if (!active && pressed) {
        _value = {mag, 0};
        Begin();
    } else if (active && !pressed) {
        _value = {};
        Cancel();
    } else if (active) {
        _value = {mag, 0};
    }
}

void InputAction::UpdateValue(const std::vector<ControlValue>& current, bool active) {
    int best = -1;
    // The strict comparison leaves ties with the earlier source.
    for (size_t i = 0; i < current.size(); ++i)
        if (current[i].actuated && (best < 0 || current[i].magnitude > current[size_t(best)].magnitude)) best = int(i);
    if (best >= 0) {
        const Vec2 v = current[size_t(best)].value;
        if (!active) {
            _value = v;
            Begin();
        } else if (!(v == _value)) {
            _value = v;
            Perform();
        }
    } else if (active) {
        _value = {};
        Cancel();
    }
}

// Other held sources are not consulted: with two keys down, releasing one cancels the action.
void InputAction::UpdatePassThrough(const ControlValue& latest, bool active) {
    _value = latest.value;
    if (latest.actuated) {
        if (!active)
            Begin();
        else
            Perform();
    } else if (active) {
        Cancel();
    }
}

void InputAction::Begin() {
    _phase = ActionPhase::Started;
    Notify(started, ActionPhase::Started);
    if (_enabled) Perform(); // a handler may switch the action off
}

void InputAction::Perform() {
    _phase = ActionPhase::Performed;
    Notify(performed, ActionPhase::Performed);
}

void InputAction::Cancel() {
    _phase = ActionPhase::Canceled;
    Notify(canceled, ActionPhase::Canceled);
    // If a handler disabled the action, the phase is already Disabled and must stay so.
    if (_enabled) _phase = ActionPhase::Waiting;
}

} // namespace engine::input
