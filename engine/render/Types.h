#pragma once
#include "engine/core/Math.h"

#include <cstdint>

namespace engine::render {

/// 8-bit RGBA colour; also used as a tint (multiplied into a sprite's pixels).
struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {255, 255, 255, 255}; }
    static constexpr Color Black() { return {0, 0, 0, 255}; }
    /// Parses "#rrggbb" or "#rrggbbaa"; returns false and leaves out untouched on anything else.
    static bool Parse(const char* text, Color& out);
};

/// Rectangle in pixels or world units; y grows in whatever direction its space uses.
struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const RectF&) const = default;
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    constexpr bool Overlaps(const RectF& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
};

/// Rectangle of whole pixels (texture regions).
struct RectI {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const RectI&) const = default;
};

enum class TextAlign { Left, Center, Right };

} // namespace engine::render
