#pragma once
#include "engine/core/Math.h"

#include <SDL.h>

namespace engine::input {

class InputSystem;

/// Builds SDL events for tests and replays and queues them on an input system, so they reach the
/// devices and actions exactly like real ones (applied at the start of the next frame).
/// Positions are output pixels (origin top-left, y down).
class SyntheticInput {
public:
    explicit SyntheticInput(InputSystem& system) : _system(system) {}

    void Key(SDL_Scancode key, bool down);
    void KeyDown(SDL_Scancode key) { Key(key, true); }
    void KeyUp(SDL_Scancode key) { Key(key, false); }
    void MouseMove(Vec2 screen);
    void MouseButton(Vec2 screen, bool down, Uint8 button = SDL_BUTTON_LEFT);
    void TouchDown(SDL_FingerID finger, Vec2 screen) { Touch(SDL_FINGERDOWN, finger, screen); }
    void TouchMove(SDL_FingerID finger, Vec2 screen) { Touch(SDL_FINGERMOTION, finger, screen); }
    void TouchUp(SDL_FingerID finger, Vec2 screen) { Touch(SDL_FINGERUP, finger, screen); }
    void GamepadAdded(SDL_JoystickID pad);
    void GamepadRemoved(SDL_JoystickID pad);
    /// value in -1..1 (triggers 0..1); sticks take up as +1 like the game does.
    void GamepadAxis(SDL_JoystickID pad, SDL_GameControllerAxis axis, float value);
    void GamepadStick(SDL_JoystickID pad, int stick, Vec2 value);
    void GamepadButton(SDL_JoystickID pad, SDL_GameControllerButton button, bool down);
    void FocusLost();

private:
    void Touch(Uint32 type, SDL_FingerID finger, Vec2 screen);
    InputSystem& _system;
};

} // namespace engine::input
