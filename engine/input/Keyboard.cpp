/*
 * Folds SDL key events into one bit per scancode and reports whether a bit changed, so key repeats
 * cause no action update in InputSystem.
 */
#include "engine/input/Keyboard.h"

namespace engine::input {

bool Keyboard::Apply(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) return false;
    int sc = e.key.keysym.scancode;
    if (sc <= 0 || sc >= SDL_NUM_SCANCODES) return false;
    bool down = e.type == SDL_KEYDOWN;
    if (_pressed[sc] == down) return false;
    _pressed[sc] = down;
    return true;
}

bool Keyboard::ReleaseAll() {
    bool any = _pressed.any();
    _pressed.reset();
    return any;
}

} // namespace engine::input
