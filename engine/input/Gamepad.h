#pragma once
#include "engine/core/Math.h"

#include <SDL.h>

#include <array>

namespace engine::input {

/// One game controller (SDL's controller mapping gives every pad the same layout).
/// Sticks report up as +y; a radial dead zone keeps a resting stick at exactly zero.
class Gamepad {
public:
    static constexpr float STICK_DEADZONE_MIN = 0.125f;
    static constexpr float STICK_DEADZONE_MAX = 0.925f;

    explicit Gamepad(SDL_JoystickID id, SDL_GameController* controller = nullptr) : _id(id), _controller(controller) {}
    ~Gamepad();
    Gamepad(const Gamepad&) = delete;
    Gamepad& operator=(const Gamepad&) = delete;

    SDL_JoystickID Id() const { return _id; }
    /// 0 left, 1 right; dead zone applied.
    Vec2 Stick(int index) const;
    /// 0 left, 1 right; 0..1.
    float Trigger(int index) const;
    bool IsPressed(SDL_GameControllerButton button) const {
        return button >= 0 && button < SDL_CONTROLLER_BUTTON_MAX && _buttons[button];
    }
    Vec2 Dpad() const;
    bool Apply(const SDL_Event& e);
    bool ReleaseAll();

private:
    float Axis(int axis) const { return _axes[axis]; }
    SDL_JoystickID _id;
    SDL_GameController* _controller; // owned; null for pads that exist only as events (tests, replays)
    std::array<float, SDL_CONTROLLER_AXIS_MAX> _axes{};
    std::array<bool, SDL_CONTROLLER_BUTTON_MAX> _buttons{};
};

} // namespace engine::input
