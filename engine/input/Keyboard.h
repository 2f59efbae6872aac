#pragma once
#include <SDL.h>

#include <bitset>

namespace engine::input {

/// Key state by scancode (physical key position), fed with SDL key events.
class Keyboard {
public:
    bool IsPressed(SDL_Scancode key) const { return key > 0 && key < SDL_NUM_SCANCODES && _pressed[key]; }
    bool AnyPressed() const { return _pressed.any(); }
    /// Applies a key event; false if the event changed nothing (repeats, unknown keys).
    bool Apply(const SDL_Event& e);
    /// Releases every key (focus lost: no key may stay stuck down).
    bool ReleaseAll();

private:
    std::bitset<SDL_NUM_SCANCODES> _pressed;
};

} // namespace engine::input
