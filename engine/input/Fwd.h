#pragma once
// Forward declarations of the input module.
namespace engine::input {
class InputSystem;
class InputAction;
class InputActionMap;
class InputActionAsset;
class Keyboard;
class Mouse;
class Touchscreen;
class Gamepad;
struct InputBinding;
struct CallbackContext;
struct ControlRef;
struct ControlValue;
struct PointerState;
struct PointerSample;
} // namespace engine::input
