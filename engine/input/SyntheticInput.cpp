/*
 * Turns calls made in output pixels or -1..1 stick values into SDL events and hands them to the
 * InputSystem's queue. Each method starts from a zeroed event and sets only the fields shown, so
 * the rest, such as relative mouse motion or key repeat, read as zero. Positions are converted
 * back through the system's current ScreenMapping, because real events carry window points or
 * normalised values. Nothing is remembered between calls, so the caller must pair every press with
 * its release.
 */
#include "engine/input/SyntheticInput.h"

#include "engine/input/InputSystem.h"

#include <algorithm>

namespace engine::input {

namespace {
// Must differ from SDL_MOUSE_TOUCHID, since Touchscreen::Apply drops events that carry that id.
constexpr SDL_TouchID SYNTHETIC_TOUCH_DEVICE = 1;

// Inverse of ScreenMapping::FromWindow, with the fraction cut off because SDL mouse events hold
// whole points. At 2 pixels per point, pixel 101 becomes point 50, which maps back to pixel 100.
void ToWindow(const ScreenMapping& s, Vec2 screen, Sint32& x, Sint32& y) {
    x = Sint32(screen.x / s.pixelsPerPoint);
    y = Sint32(screen.y / s.pixelsPerPoint);
}
} // namespace

void SyntheticInput::Key(SDL_Scancode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = key;
    e.key.keysym.sym = SDL_GetKeyFromScancode(key);
    _system.Queue(e);
}

void SyntheticInput::MouseMove(Vec2 screen) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    ToWindow(_system.Screen(), screen, e.motion.x, e.motion.y);
    _system.Queue(e);
}

void SyntheticInput::MouseButton(Vec2 screen, bool down, Uint8 button) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    ToWindow(_system.Screen(), screen, e.button.x, e.button.y);
    _system.Queue(e);
}

void SyntheticInput::Touch(Uint32 type, SDL_FingerID finger, Vec2 screen) {
    const ScreenMapping& s = _system.Screen();
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = SYNTHETIC_TOUCH_DEVICE;
    e.tfinger.fingerId = finger;
    // Undoes FromNormalised: with a width of 1920, pixel 480 becomes 0.25.
    e.tfinger.x = screen.x / float(s.pixelWidth);
    e.tfinger.y = screen.y / float(s.pixelHeight);
    e.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    _system.Queue(e);
}

void SyntheticInput::GamepadAdded(SDL_JoystickID pad) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEADDED;
    e.cdevice.which = pad;
    _system.Queue(e);
}

void SyntheticInput::GamepadRemoved(SDL_JoystickID pad) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = pad;
    _system.Queue(e);
}

void SyntheticInput::GamepadAxis(SDL_JoystickID pad, SDL_GameControllerAxis axis, float value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = Uint8(axis);
    // Clamping first keeps the product inside Sint16. Full deflection gives 32767 or -32767, and
    // 0.5 gives 16383.
    e.caxis.value = Sint16(std::clamp(value, -1.0f, 1.0f) * 32767.0f);
    _system.Queue(e);
}

// Queues one event per axis, with stick 0 as left and any other number as right. Y is negated
// because SDL counts stick down as positive.
void SyntheticInput::GamepadStick(SDL_JoystickID pad, int stick, Vec2 value) {
    GamepadAxis(pad, stick == 0 ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX, value.x);
    GamepadAxis(pad, stick == 0 ? SDL_CONTROLLER_AXIS_LEFTY : SDL_CONTROLLER_AXIS_RIGHTY, -value.y);
}

void SyntheticInput::GamepadButton(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = pad;
    e.cbutton.button = Uint8(button);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    _system.Queue(e);
}

void SyntheticInput::FocusLost() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    _system.Queue(e);
}

} // namespace engine::input
