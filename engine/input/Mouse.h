#pragma once
#include "engine/core/Math.h"
#include "engine/input/ScreenMapping.h"

#include <SDL.h>

namespace engine::input {

/// Mouse position in screen pixels and its buttons. Mouse events SDL synthesises from touches are
/// ignored: the touchscreen reports those itself.
class Mouse {
public:
    Vec2 Position() const { return _position; }
    bool IsPressed(int sdlButton) const { return sdlButton >= 1 && sdlButton <= 5 && (_buttons & (1u << sdlButton)); }
    /// True once the mouse has moved or clicked at least once.
    bool IsPresent() const { return _present; }
    bool Apply(const SDL_Event& e, const ScreenMapping& screen);
    bool ReleaseAll();

private:
    Vec2 _position{};
    unsigned _buttons = 0;
    bool _present = false;
};

} // namespace engine::input
