#pragma once
#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace engine::input {

/// The device a control belongs to. Pointer is the primary pointer: first touch, or the mouse.
enum class DeviceKind { None, Keyboard, Mouse, Touchscreen, Gamepad, Pointer };

/// What a control of a device is; the meaning of `code` depends on it.
enum class ControlKind {
    None,
    Key, // code: SDL_Scancode
    AnyKey,
    MouseButton,   // code: SDL_BUTTON_*
    Position,      // mouse, primary touch or pointer position (output pixels, origin top-left, y down)
    Press,         // primary touch / pointer contact
    Stick,         // code: 0 left, 1 right
    StickAxis,     // code: stick * 4 + part (0 x, 1 y, 2 up, 3 down ... see ControlPath.cpp)
    GamepadButton, // code: SDL_GameControllerButton
    Trigger,       // code: 0 left, 1 right
    Dpad,
};

/// A parsed control path such as "<Keyboard>/w" or "<Gamepad>/leftStick".
struct ControlRef {
    DeviceKind device = DeviceKind::None;
    ControlKind kind = ControlKind::None;
    int code = 0;
    bool IsValid() const { return kind != ControlKind::None; }
};

/// A control's current state. Buttons report (1, 0) when held; `magnitude` is the actuation.
struct ControlValue {
    Vec2 value{};
    float magnitude = 0;
    bool actuated = false;
    bool operator==(const ControlValue&) const = default;
};

/// Parses a control path; an unknown path gives an invalid reference (the caller reports it).
ControlRef ParseControlPath(std::string_view path);

} // namespace engine::input
