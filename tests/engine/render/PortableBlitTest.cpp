// The software drawing built a second time without SSE2, as it is built for ARM phones, drawn beside the
// build this machine runs: both must make the same pixels.
#include "engine/render/SoftwareBlit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace engine::render::portable_software {
using namespace engine::render::software; // the same pictures and rectangles, other drawing functions
} // namespace engine::render::portable_software

// The macro renames the namespace that SoftwareBlit.cpp opens, so its functions are defined again
// as portable_software and do not clash with the normal ones. The headers have to come before
// these two lines: read after them, their own uses of software or __SSE2__ would change as well.
#define software portable_software
#undef __SSE2__
#include "engine/render/SoftwareBlit.cpp"
#undef software

using namespace engine;
using namespace engine::render;

namespace {

constexpr int W = 200, H = 150;

// A picture with clear runs, solid runs and every alpha between, so each branch of a blend is taken.
std::vector<uint32_t> Picture(int w, int h, unsigned seed) {
    // A fixed seed repeats the same picture on every call, which lets a test call Picture again to
    // get an untouched backdrop.
    std::mt19937 random(seed);
    std::vector<uint32_t> p(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t colour = random() & 0xFFFFFFu;
            // Bands are 7 pixels wide and move on by one every 5 rows. In row 0, x 0 to 6 is
            // clear, 7 to 13 solid, 14 to 27 random, and 28 starts clear again.
            const int band = (x / 7 + y / 5) % 4;
            const uint32_t alpha = band == 0 ? 0 : band == 1 ? 255 : random() & 255;
            p[static_cast<size_t>(y * w + x)] = alpha << 24 | colour;
        }
    return p;
}

// Whole 32-bit pixels are compared, so a difference in alpha alone counts too. The second picture
// must be at least as long as the first.
size_t Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    size_t n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

} // namespace

TEST(PortableBlit, UprightCopiesMatchTheSse2Build) {
    const auto src = Picture(61, 47, 1);
    const software::ConstPixels from{src.data(), 61, 61, 47};
    struct Case {
        const char* name;
        RectI region;
        int x, y;
        RectI clip;
        bool blend;
        uint8_t fade;
    };
    // The offsets cut the copy on different sides: at (-9, -5) the first 9 columns and 5 rows fall
    // outside, and at (150, 110) the clip leaves 30 x 20 pixels of the 61 x 47.
    const Case cases[] = {
        {"blended", {0, 0, 61, 47}, 30, 20, {0, 0, W, H}, true, 255},
        {"faded", {3, 2, 50, 40}, 101, 7, {0, 0, W, H}, true, 170},
        {"opaque, hanging off the top left", {0, 0, 61, 47}, -9, -5, {0, 0, W, H}, false, 255},
        {"blended, clipped", {0, 0, 61, 47}, 150, 110, {0, 0, 180, 130}, true, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both targets start from the same pixels, because a blend also reads what lies beneath
        // it.
        auto sse2 = Picture(W, H, 2), portable = sse2;
        software::Copy(from, c.region, {sse2.data(), W, W, H}, c.x, c.y, c.clip, c.blend, c.fade);
        portable_software::Copy(from, c.region, {portable.data(), W, W, H}, c.x, c.y, c.clip, c.blend, c.fade);
        EXPECT_EQ(Differing(sse2, portable), 0u);
    }
    EXPECT_EQ(software::VisibleBounds(from, {0, 0, 61, 47}), portable_software::VisibleBounds(from, {0, 0, 61, 47}));
}

TEST(PortableBlit, TurnedQuadsMatchTheSse2Build) {
    const auto src = Picture(40, 30, 3);
    const software::ConstPixels from{src.data(), 40, 40, 30};
    for (const float turn : {0.3f, -1.1f, 2.6f})
        for (const bool blend : {true, false})
            for (const auto sampling : {software::Sampling::Linear, software::Sampling::Nearest}) {
                SCOPED_TRACE(testing::Message() << turn << (blend ? " blended " : " opaque ")
                                                << (sampling == software::Sampling::Linear ? "linear" : "nearest"));
                const float c = std::cos(turn), s = std::sin(turn);
                // Turns a point by the angle in radians and moves it to (95, 70). The 90 x 68 quad
                // reaches about 56 pixels from there, so it stays inside the target at every
                // angle.
                auto at = [&](float x, float y) { return Vec2{95 + x * c - y * s, 70 + x * s + y * c}; };
                const std::array<Vec2, 4> corners{at(-45, -34), at(45, -34), at(45, 34), at(-45, 34)};
                auto sse2 = Picture(W, H, 4), portable = sse2;
                software::DrawQuad(from, {2, 1, 36, 28}, corners, {sse2.data(), W, W, H}, {0, 0, W, H}, blend,
                                   sampling);
                portable_software::DrawQuad(from, {2, 1, 36, 28}, corners, {portable.data(), W, W, H}, {0, 0, W, H},
                                            blend, sampling);
                EXPECT_EQ(Differing(sse2, portable), 0u);
                // Two untouched targets would also be equal. The quad covers about 6120 pixels, so
                // 2000 leaves room for the clear parts of the picture.
                EXPECT_GT(Differing(sse2, Picture(W, H, 4)), 2000u); // the quad was drawn
            }
}
