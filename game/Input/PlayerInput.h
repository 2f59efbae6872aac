#pragma once
#include "Input/InputActions.h"

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Tamblor::Input {

/// The one object through which the game reads the player's input: button presses become events,
/// Movement and GravityChange are polled by their readers, and groups of actions are switched here.
/// Everything starts disabled.
class PlayerInput {
public:
    explicit PlayerInput(engine::input::InputSystem& inputSystem);
    PlayerInput(const PlayerInput&) = delete;
    PlayerInput& operator=(const PlayerInput&) = delete;

    engine::Event<> OnEscapePressed;
    engine::Event<> OnJumpPressed;
    engine::Event<> OnNailKeyPressed;
    /// The primary touch position (screen pixels) read when the touch started.
    engine::Event<engine::Vec2> OnScreenTouch;

    engine::input::InputAction* Movement() const { return _movement; }
    engine::input::InputAction* GravityChange() const { return _gravityChange; }

    void EnableAllInput();
    void DisableAllInput();
    void EnableMovement();
    void DisableMovement();
    void EnableJump();
    void DisableJump();
    void EnableEscapeButton();
    void DisableEscapeButton();
    /// True while the pause key works (the game-loop state).
    bool IsEscapeButtonEnabled();
    void CleanUp() {}

private:
    void Init();
    void EscapeStarted(const engine::input::CallbackContext& context);
    void SpaceStarted(const engine::input::CallbackContext& context);
    void NailStarted(const engine::input::CallbackContext& context);
    void TouchStarted(const engine::input::CallbackContext& context);

    InputActions _inputActions;
    engine::input::InputAction* _movement = nullptr;
    engine::input::InputAction* _gravityChange = nullptr;
};

} // namespace Tamblor::Input
