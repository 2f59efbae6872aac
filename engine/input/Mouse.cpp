/*
 * Keeps the mouse position and a button mask from SDL events, reporting whether an event changed
 * anything that InputSystem must pass on.
 */
#include "engine/input/Mouse.h"

namespace engine::input {

bool Mouse::Apply(const SDL_Event& e, const ScreenMapping& screen) {
    switch (e.type) {
    case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
        Vec2 p = screen.FromWindow(float(e.motion.x), float(e.motion.y));
        // The first motion counts as a change even at the starting position.
        bool changed = !_present || !(p == _position);
        _present = true;
        _position = p;
        return changed;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button < 1 || e.button.button > 5) return false;
        _present = true;
        _position = screen.FromWindow(float(e.button.x), float(e.button.y));
        // Bits follow SDL's button numbers, so button 1 sets mask 2 and bit 0 stays unused.
        unsigned bit = 1u << e.button.button;
        unsigned before = _buttons;
        if (e.type == SDL_MOUSEBUTTONDOWN)
            _buttons |= bit;
        else
            _buttons &= ~bit;
        return before != _buttons;
    }
    default:
        return false;
    }
}

bool Mouse::ReleaseAll() {
    bool any = _buttons != 0;
    _buttons = 0;
    return any;
}

} // namespace engine::input
