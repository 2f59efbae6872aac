/*
 * Turns the started phase of four actions into game events and switches actions on and off. Each
 * press travels from the action through a private handler to the public event of the same purpose,
 * while Movement and GravityChange get no handler and are handed out as actions to be read. The
 * switches act directly on the wrapped actions, so a disabled action raises no press event.
 */
#include "Input/PlayerInput.h"

namespace Tamblor::Input {

PlayerInput::PlayerInput(engine::input::InputSystem& inputSystem) : _inputActions(inputSystem) {
    // These pointers lead into _inputActions, which is a member and is not disposed here, so they
    // stay valid as long as this object.
    _movement = _inputActions.Player().Movement();
    _gravityChange = _inputActions.Player().GravityChange();
    Init();
}

// Only started is subscribed, so holding a key down does not add further events through performed
// or canceled.
void PlayerInput::Init() {
    auto player = _inputActions.Player();
    player.Escape()->started.Subscribe(this, &PlayerInput::EscapeStarted);
    player.Space()->started.Subscribe(this, &PlayerInput::SpaceStarted);
    player.NailObject()->started.Subscribe(this, &PlayerInput::NailStarted);
    player.TouchPress()->started.Subscribe(this, &PlayerInput::TouchStarted);
}

void PlayerInput::EscapeStarted(const engine::input::CallbackContext&) { OnEscapePressed.Raise(); }
void PlayerInput::SpaceStarted(const engine::input::CallbackContext&) { OnJumpPressed.Raise(); }
void PlayerInput::NailStarted(const engine::input::CallbackContext&) { OnNailKeyPressed.Raise(); }

void PlayerInput::TouchStarted(const engine::input::CallbackContext&) {
    // The position is read only when somebody will receive it.
    if (!OnScreenTouch.HasSubscribers()) return;
    OnScreenTouch.Raise(_inputActions.Player().TouchPress()->ReadValue<engine::Vec2>());
}

void PlayerInput::EnableAllInput() {
    auto player = _inputActions.Player();
    player.Enable();
    player.Escape()->Enable();
    player.Space()->Enable();
    player.GravityChange()->Enable();
    player.TouchPress()->Enable();
}

void PlayerInput::DisableAllInput() {
    auto player = _inputActions.Player();
    player.Disable();
    player.Escape()->Disable();
    player.GravityChange()->Disable();
    player.Space()->Disable();
}

// Walking and jumping are switched together; to allow one without the other, call DisableJump or
// EnableJump after this.
void PlayerInput::EnableMovement() {
    _movement->Enable();
    EnableJump();
}

void PlayerInput::DisableMovement() {
    _movement->Disable();
    DisableJump();
}

void PlayerInput::EnableJump() { _inputActions.Player().Space()->Enable(); }
void PlayerInput::DisableJump() { _inputActions.Player().Space()->Disable(); }
void PlayerInput::EnableEscapeButton() { _inputActions.Player().Escape()->Enable(); }
void PlayerInput::DisableEscapeButton() { _inputActions.Player().Escape()->Disable(); }
bool PlayerInput::IsEscapeButtonEnabled() { return _inputActions.Player().Escape()->enabled(); }

} // namespace Tamblor::Input
