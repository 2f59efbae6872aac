/*
 * Turns queued SDL events into device state, primary pointer samples and action updates.
 * ProcessQueued takes the whole queue and hands it to Apply event by event; Apply feeds the
 * matching device and, if that changed, runs UpdateActions before the next event. Mouse and touch
 * are merged into _pointer, while _currentGamepad points into _gamepads and must follow its
 * additions and removals. Read turns this state into a value for one control on demand.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Log.h"
#include "engine/input/InputActionAsset.h"

#include <algorithm>

namespace engine::input {

InputSystem::~InputSystem() {
    // An asset may outlive the system; clearing its back pointer keeps it from reaching a
    // destroyed one.
    for (InputActionAsset* a : _assets) a->_system = nullptr;
}

void InputSystem::Queue(const SDL_Event& event) {
    // The earlier events are kept and later ones dropped; the flag limits the warning to one until
    // the next ProcessQueued.
    if (_queue.size() >= MAX_QUEUED_EVENTS) {
        if (!_overflowLogged)
            Log::Warning("Input: more than {} events in one frame; the rest are dropped", MAX_QUEUED_EVENTS);
        _overflowLogged = true;
        return;
    }
    _queue.push_back(event);
}

void InputSystem::Unregister(InputActionAsset& asset) { std::erase(_assets, &asset); }

void InputSystem::ProcessQueued() {
    // Reset before any event is applied, so the flags and samples describe this batch and stay
    // readable until the next one.
    _pointer.wentDownThisFrame = _pointer.wentUpThisFrame = false;
    _samples.clear();
    _overflowLogged = false;
    std::vector<SDL_Event> events;
    // Events queued by a handler during the loop go into the now empty _queue and wait for the
    // next call, so the vector being walked does not change.
    events.swap(_queue);
    for (const SDL_Event& e : events) Apply(e);
    // Pending initial state checks of actions enabled since the last update.
    UpdateActions();
}

Gamepad* InputSystem::FindGamepad(SDL_JoystickID id) {
    for (auto& g : _gamepads)
        if (g->Id() == id) return g.get();
    return nullptr;
}

void InputSystem::AddGamepad(int which) {
    // A real hot-plug event carries a device index; events made by tests or replays carry the id itself.
    SDL_GameController* controller = nullptr;
    // With device index 0 and instance id 3, `id` starts at 0 and becomes 3 once the controller is
    // open; if none is opened, `which` itself stays the id.
    SDL_JoystickID id = which;
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) && which >= 0 && which < SDL_NumJoysticks() &&
        SDL_IsGameController(which)) {
        controller = SDL_GameControllerOpen(which);
        if (controller) id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    }
    if (Gamepad* existing = FindGamepad(id)) {
        // SDL counts opens of the same controller, so this close balances the open above and
        // leaves the existing pad's handle usable.
        if (controller) SDL_GameControllerClose(controller);
        _currentGamepad = existing;
        return;
    }
    _gamepads.push_back(std::make_unique<Gamepad>(id, controller));
    // The pads are held by unique_ptr, so this pointer stays valid when the vector grows.
    _currentGamepad = _gamepads.back().get();
}

void InputSystem::RemoveGamepad(SDL_JoystickID id) {
    auto it = std::find_if(_gamepads.begin(), _gamepads.end(), [&](auto& g) { return g->Id() == id; });
    if (it == _gamepads.end()) return;
    // Compared before erase, which destroys the pad; afterwards the last pad in the list takes
    // over.
    bool wasCurrent = it->get() == _currentGamepad;
    _gamepads.erase(it);
    if (wasCurrent) _currentGamepad = _gamepads.empty() ? nullptr : _gamepads.back().get();
    UpdateActions(); // whatever the pad held is released
}

// Records a change and folds it into _pointer together, so the two agree. A tap within one batch
// leaves wentDownThisFrame and wentUpThisFrame both true with isDown false, and pressPosition
// still holds where it began.
void InputSystem::AddSample(PointerSample::Kind kind, Vec2 position, bool isTouch) {
    _samples.push_back({kind, position, isTouch});
    _pointer.position = position;
    _pointer.isTouch = isTouch;
    _pointer.present = true;
    if (kind == PointerSample::Kind::Down) {
        _pointer.isDown = true;
        _pointer.wentDownThisFrame = true;
        _pointer.pressPosition = position;
    } else if (kind == PointerSample::Kind::Up) {
        _pointer.isDown = false;
        _pointer.wentUpThisFrame = true;
    }
}

void InputSystem::PointerSampleFromTouch(bool wasDown) {
    bool down = _touchscreen.IsPrimaryDown();
    Vec2 p = _touchscreen.PrimaryPosition();
    if (down && !wasDown) {
        // A finger takes the pointer from a held mouse, so the mouse press is ended first: mouse
        // at (10, 10) and finger at (50, 60) give Up at (10, 10), then Down at (50, 60).
        if (_pointer.isDown && !_pointer.isTouch) AddSample(PointerSample::Kind::Up, _pointer.position, false);
        AddSample(PointerSample::Kind::Down, p, true);
    } else if (down) {
        AddSample(PointerSample::Kind::Move, p, true);
    } else if (wasDown) {
        AddSample(PointerSample::Kind::Up, p, true);
    }
}

void InputSystem::PointerSampleFromMouse(const SDL_Event& e) {
    if (_touchscreen.IsPrimaryDown()) return; // a finger owns the pointer
    Vec2 p = _mouse.Position();
    bool left = _mouse.IsPressed(SDL_BUTTON_LEFT);
    // Tests the button state as well as the event: a right press alone has `left` false, and a
    // right press while left is held finds the pointer already down, so neither adds a Down.
    if (e.type == SDL_MOUSEBUTTONDOWN && left && !_pointer.isDown)
        AddSample(PointerSample::Kind::Down, p, false);
    else if (e.type == SDL_MOUSEBUTTONUP && !left && _pointer.isDown)
        AddSample(PointerSample::Kind::Up, p, false);
    else if (e.type == SDL_MOUSEMOTION)
        AddSample(PointerSample::Kind::Move, p, false);
}

void InputSystem::Apply(const SDL_Event& e) {
    bool changed = false;
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        changed = _keyboard.Apply(e);
        break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        changed = _mouse.Apply(e, _screen);
        if (changed) PointerSampleFromMouse(e);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Read before Apply changes the touch state; comparing the two tells a press from a move
        // or a release.
        bool wasDown = _touchscreen.IsPrimaryDown();
        changed = _touchscreen.Apply(e, _screen);
        if (changed) PointerSampleFromTouch(wasDown);
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        AddGamepad(e.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        RemoveGamepad(e.cdevice.which);
        break;
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        SDL_JoystickID id = e.type == SDL_CONTROLLERAXISMOTION ? e.caxis.which : e.cbutton.which;
        Gamepad* pad = FindGamepad(id);
        if (!pad) {
            AddGamepad(id);
            pad = FindGamepad(id);
        }
        changed = pad && pad->Apply(e);
        if (changed) _currentGamepad = pad;
        break;
    }
    case SDL_WINDOWEVENT:
        // Window points become pixels: 800 x 600 at 2 pixels per point gives 1600 x 1200. Zero
        // sizes are ignored and the last size stays.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && e.window.data1 > 0 && e.window.data2 > 0) {
            _screen.pixelWidth = int(float(e.window.data1) * _screen.pixelsPerPoint);
            _screen.pixelHeight = int(float(e.window.data2) * _screen.pixelsPerPoint);
        }
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            bool wasDown = _touchscreen.IsPrimaryDown();
            bool mouseDown = _mouse.IsPressed(SDL_BUTTON_LEFT);
            // The single | makes all three calls run; || would stop at the first true result and
            // leave the other devices held. The pad loop calls ReleaseAll first for the same
            // reason.
            changed = _keyboard.ReleaseAll() | _mouse.ReleaseAll() | _touchscreen.ReleaseAll();
            for (auto& g : _gamepads) changed = g->ReleaseAll() || changed;
            if (wasDown || (mouseDown && _pointer.isDown))
                AddSample(PointerSample::Kind::Up, _pointer.position, _pointer.isTouch);
        }
        break;
    default:
        break;
    }
    // Updating after each event lets actions see a key both down and up even when it is tapped
    // within one frame.
    if (changed) UpdateActions();
}

void InputSystem::UpdateActions() {
    // A handler may create or drop assets while we run; go over a snapshot and skip dropped ones.
    std::vector<InputActionAsset*> assets = _assets;
    for (InputActionAsset* asset : assets) {
        if (std::find(_assets.begin(), _assets.end(), asset) == _assets.end()) continue;
        std::vector<InputAction*> actions(asset->begin(), asset->end());
        for (InputAction* a : actions) a->Update(*this);
    }
}

ControlValue InputSystem::Read(const ControlRef& c) const {
    auto button = [](bool down) { return down ? ControlValue{{1, 0}, 1, true} : ControlValue{}; };
    auto vector = [](Vec2 v) {
        float m = v.Length();
        return ControlValue{v, m, m > 0};
    };
    auto axis = [](float v) {
        float m = v < 0 ? -v : v;
        return ControlValue{{v, 0}, m, m > 0};
    };
    const Gamepad* pad = _currentGamepad;
    switch (c.kind) {
    case ControlKind::Key:
        return button(_keyboard.IsPressed(SDL_Scancode(c.code)));
    case ControlKind::AnyKey:
        return button(_keyboard.AnyPressed());
    case ControlKind::MouseButton:
        return button(_mouse.IsPressed(c.code));
    case ControlKind::Position:
        if (c.device == DeviceKind::Mouse)
            return {_mouse.Position(), _mouse.IsPresent() ? 1.0f : 0.0f, _mouse.IsPresent()};
        if (c.device == DeviceKind::Touchscreen) {
            bool down = _touchscreen.IsPrimaryDown();
            return {_touchscreen.PrimaryPosition(), down ? 1.0f : 0.0f, down};
        }
        return {_pointer.position, _pointer.present ? 1.0f : 0.0f, _pointer.present};
    case ControlKind::Press:
        return button(c.device == DeviceKind::Touchscreen ? _touchscreen.IsPrimaryDown() : _pointer.isDown);
    case ControlKind::Stick:
        return pad ? vector(pad->Stick(c.code)) : ControlValue{};
    case ControlKind::StickAxis: {
        if (!pad) return {};
        // The code packs stick * 8 + part: 11 is stick 1, part 3. Parts 0 and 1 are signed axes;
        // the rest are one-sided, so y at -0.7 reads 0 for part 2 and 0.7 for part 3.
        Vec2 s = pad->Stick(c.code / 8);
        switch (c.code % 8) {
        case 0:
            return axis(s.x);
        case 1:
            return axis(s.y);
        case 2:
            return axis(std::max(0.0f, s.y));
        case 3:
            return axis(std::max(0.0f, -s.y));
        case 4:
            return axis(std::max(0.0f, -s.x));
        default:
            return axis(std::max(0.0f, s.x));
        }
    }
    case ControlKind::GamepadButton:
        return button(pad && pad->IsPressed(SDL_GameControllerButton(c.code)));
    case ControlKind::Trigger:
        return pad ? axis(pad->Trigger(c.code)) : ControlValue{};
    case ControlKind::Dpad:
        return pad ? vector(pad->Dpad()) : ControlValue{};
    case ControlKind::None:
        break;
    }
    return {};
}

} // namespace engine::input
