#pragma once
#include "engine/core/Math.h"
#include "engine/render/Types.h"

#include <array>
#include <cstdint>

namespace engine::render::software {

/// 32-bit pixels with red in bits 16-23, green 8-15, blue 0-7 and alpha (if any) 24-31: SDL's ARGB8888
/// and XRGB8888. Pitch in pixels.
struct Pixels {
    uint32_t* data = nullptr;
    int pitch = 0;
    int width = 0, height = 0;
};
struct ConstPixels {
    const uint32_t* data = nullptr;
    int pitch = 0;
    int width = 0, height = 0;
};

/// Copies `from` (inside src) to (x, y) of dst, keeping to `clip` (pixels of dst). Blended, it mixes
/// with SDL's own rounding for blended ARGB8888 copies, so a picture drawn here or by SDL is the same;
/// `fade` is the copy's alpha modulation (255: none), also rounded as SDL rounds it.
void Copy(ConstPixels src, RectI from, Pixels dst, int x, int y, RectI clip, bool blend, uint8_t fade = 255);

/// How a turned quad reads its picture.
enum class Sampling { Nearest, Linear };

/// Draws the region `from` of src stretched over the convex quad whose screen corners are those of the
/// region's top-left, top-right, bottom-right and bottom-left. A pixel is drawn when its centre lies
/// inside, a centre on a shared edge going to one side only, so quads that share corners meet without
/// seams or double-drawn pixels. Only the pixels covered are visited.
void DrawQuad(ConstPixels src, RectI from, const std::array<Vec2, 4>& corners, Pixels dst, RectI clip, bool blend,
              Sampling sampling);

/// The smallest part of `from` holding every pixel that is not fully clear (w and h 0 when none is).
RectI VisibleBounds(ConstPixels src, RectI from);

/// `pixel` blended over `under` as SDL blends ARGB8888 (exposed for tests).
uint32_t Blend(uint32_t pixel, uint32_t under);

} // namespace engine::render::software
