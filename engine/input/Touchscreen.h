#pragma once
#include "engine/core/Math.h"
#include "engine/input/ScreenMapping.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine::input {

/// Fingers in contact, by SDL finger id. The primary touch is the finger that touched first while no
/// other finger was down; it stays primary until lifted, and a new primary needs all fingers up.
class Touchscreen {
public:
    struct Touch {
        SDL_FingerID id = 0;
        Vec2 position{};
        Vec2 startPosition{};
    };

    bool IsPrimaryDown() const { return _primaryDown; }
    /// The primary touch's position; after it lifts, the last position it had.
    Vec2 PrimaryPosition() const { return _primaryPosition; }
    Vec2 PrimaryStartPosition() const { return _primaryStart; }
    const std::vector<Touch>& Touches() const { return _touches; }
    bool HasBeenUsed() const { return _used; }
    bool Apply(const SDL_Event& e, const ScreenMapping& screen);
    bool ReleaseAll();

private:
    std::vector<Touch> _touches;
    SDL_FingerID _primaryId = 0;
    bool _primaryDown = false;
    bool _primaryLocked = false; // a primary touch began and not every finger has lifted since
    Vec2 _primaryPosition{};
    Vec2 _primaryStart{};
    bool _used = false;
};

} // namespace engine::input
