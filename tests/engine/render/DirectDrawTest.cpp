// Pictures drawn straight into the software target against SDL drawing them itself.
#include "support/TempFolder.h"
#include "support/TestPictures.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SoftwareBlit.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace engine;
using namespace engine::render;

namespace {

constexpr int W = 320, H = 200;
constexpr Color BACKDROP{30, 60, 90, 255};

// A 40x30 picture: red grows to the right, green downwards, alpha clear to solid left to right, a clear
// margin of 5 pixels all round (unless opaque).
std::string WritePicture(const std::filesystem::path& dir, bool opaque) {
    return testing_support::WriteGradientPicture(dir / (opaque ? "opaque.png" : "sprite.png"), [opaque](int x, int y) {
        const bool margin = x < 5 || y < 5 || x >= 35 || y >= 25;
        return opaque ? 255 : margin ? 0 : 40 + x * 215 / 39;
    });
}

// The output's colours (alpha dropped).
std::vector<Uint32> Pixels(SDL_Renderer* renderer) {
    std::vector<Uint32> out = testing_support::ReadPixels(renderer, W, H);
    for (Uint32& p : out) p &= 0xFFFFFF;
    return out;
}

// The frame one quad makes, drawn directly or by SDL.
std::vector<Uint32> Frame(const std::string& file, const DrawQuad& quad, bool direct, std::optional<RectF> clip = {}) {
    std::string error;
    auto renderer = SdlRenderer::CreateOffscreen(W, H, error);
    EXPECT_TRUE(renderer) << error;
    renderer->SetDirectDrawing(direct);
    auto texture = renderer->LoadTexture(file, error);
    EXPECT_TRUE(texture) << error;
    renderer->BeginFrame(BACKDROP);
    renderer->SetClip(clip);
    renderer->Draw(*texture, quad);
    renderer->SavePng((std::filesystem::path(file).parent_path() / "frame.png").string(), error); // lands every draw
    const auto out = Pixels(renderer->Native());
    renderer->EndFrame();
    return out;
}

// Centre of the pixels that differ from the backdrop, weighted by how far red and green go from it.
Vec2 WeightedCentre(const std::vector<Uint32>& frame, int channelShift) {
    double sx = 0, sy = 0, total = 0;
    const int base = (channelShift == 16 ? BACKDROP.r : BACKDROP.g);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double w =
                std::abs(static_cast<int>((frame[static_cast<size_t>(y * W + x)] >> channelShift) & 255) - base);
            sx += w * (x + 0.5);
            sy += w * (y + 0.5);
            total += w;
        }
    return total > 0 ? Vec2{static_cast<float>(sx / total), static_cast<float>(sy / total)} : Vec2{-1, -1};
}

} // namespace

TEST(DirectDraw, BlendingRoundsAsSdlDoesForEveryPixelPair) {
    // Every source alpha and colour over colours under it (and a mixed alpha under it too), unfaded and
    // faded (a text fading in), which SDL rounds another way.
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    auto* s = static_cast<Uint32*>(src->pixels);
    auto* d = static_cast<Uint32*>(dst->pixels);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            s[y * 256 + x] = Uint32(x) << 24 | Uint32(y) << 16 | Uint32(255 - y) << 8 | Uint32(y ^ 0x55);
    struct Fade {
        Uint8 fade;
        int underStep;
    };
    for (const Fade f : {Fade{255, 3}, Fade{254, 13}, Fade{200, 7}, Fade{128, 11}, Fade{1, 17}}) {
        SCOPED_TRACE(f.fade);
        SDL_SetSurfaceAlphaMod(src, f.fade);
        long wrong = 0;
        std::vector<Uint32> under(256 * 256), ours(256 * 256), narrow(256 * 256);
        for (int v = 0; v < 256; v += f.underStep) {
            for (int i = 0; i < 256 * 256; ++i)
                under[static_cast<size_t>(i)] =
                    Uint32(v ^ 0x33) << 24 | Uint32(v) << 16 | Uint32(255 - v) << 8 | Uint32(v);
            std::copy(under.begin(), under.end(), d);
            SDL_BlitSurface(src, nullptr, dst, nullptr);
            // Rows four pixels at a time, and rows whose last pixels are blended one by one.
            ours = under;
            narrow = under;
            software::Copy({s, 256, 256, 256}, {0, 0, 256, 256}, {ours.data(), 256, 256, 256}, 0, 0, {0, 0, 256, 256},
                           true, f.fade);
            software::Copy({s, 256, 256, 256}, {0, 0, 255, 256}, {narrow.data(), 256, 256, 256}, 0, 0, {0, 0, 256, 256},
                           true, f.fade);
            for (int i = 0; i < 256 * 256; ++i) {
                wrong += ours[static_cast<size_t>(i)] != d[i];
                if (i % 256 != 255) wrong += narrow[static_cast<size_t>(i)] != d[i];
                if (f.fade == 255) wrong += software::Blend(s[i], under[static_cast<size_t>(i)]) != d[i];
            }
        }
        EXPECT_EQ(wrong, 0);
    }
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}

TEST(DirectDraw, UprightPicturesAreSdlsOwnToThePixel) {
    testing_support::TempFolder folder;
    struct Case {
        const char* name;
        RectF dest;
        bool opaque, flipX;
        std::optional<RectF> clip;
    };
    const Case cases[] = {
        {"one to one at a fraction", {100.6f, 50.3f, 40, 30}, false, false, {}},
        {"enlarged", {20.5f, 10.25f, 130, 97}, false, false, {}},
        {"shrunk and mirrored", {200, 150, 27, 19}, false, true, {}},
        {"hanging off the top left", {-25, -12, 40, 30}, false, false, {}},
        {"hanging off the bottom right, opaque", {300, 185, 40, 30}, true, false, {}},
        {"clipped", {90, 90, 80, 60}, false, false, RectF{100.5f, 95, 30, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = WritePicture(folder.Path(), c.opaque);
        DrawQuad quad;
        quad.source = {0, 0, 40, 30};
        quad.dest = c.dest;
        quad.opaque = c.opaque;
        quad.flipX = c.flipX;
        const auto direct = Frame(file, quad, true, c.clip), sdl = Frame(file, quad, false, c.clip);
        size_t differing = 0;
        for (size_t i = 0; i < direct.size(); ++i) differing += direct[i] != sdl[i];
        EXPECT_EQ(differing, 0u);
    }
}

TEST(DirectDraw, TurnedPicturesLandWhereSdlTurnsThem) {
    testing_support::TempFolder folder;
    const std::string file = WritePicture(folder.Path(), false);
    struct Case {
        float angle;
        bool flipX, flipY;
    };
    for (const Case c :
         {Case{40, false, false}, Case{-75, false, false}, Case{133, true, false}, Case{20, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.angle << (c.flipX ? " flipped across" : "")
                                        << (c.flipY ? " flipped down" : ""));
        DrawQuad quad;
        quad.source = {0, 0, 40, 30};
        quad.dest = {120.5f, 70.25f, 80, 60};
        quad.angleDegrees = c.angle;
        quad.flipX = c.flipX;
        quad.flipY = c.flipY;
        const auto direct = Frame(file, quad, true), sdl = Frame(file, quad, false);
        // Red and green grow along the picture's two sides: their centres place and orient it (a
        // mirror or a turn the wrong way moves them by ten pixels or more). SDL puts its turned copy at
        // whole pixels, so the two may stand a pixel apart.
        for (int shift : {16, 8}) {
            const Vec2 a = WeightedCentre(direct, shift), b = WeightedCentre(sdl, shift);
            EXPECT_NEAR(a.x, b.x, 1.5f) << "channel " << shift;
            EXPECT_NEAR(a.y, b.y, 1.5f) << "channel " << shift;
        }
    }
}

TEST(DirectDraw, HalfClearTurnedQuadsSharingCornersCoverEachPixelOnce) {
    // Two see-through quads side by side, turned: a pixel drawn twice on their shared edge would be
    // brighter, one missed would show the black under them.
    std::vector<Uint32> target(static_cast<size_t>(W * H), 0xFF000000u);
    const std::vector<Uint32> white(16, 0x80FFFFFFu);
    const software::ConstPixels src{white.data(), 4, 4, 4};
    const float r = 0.6f, c = std::cos(r), s = std::sin(r);
    auto at = [&](float x, float y) { return Vec2{150 + x * c - y * s, 90 + x * s + y * c}; };
    for (float left : {-40.0f, 0.0f})
        software::DrawQuad(src, {0, 0, 4, 4}, {at(left, -30), at(left + 40, -30), at(left + 40, 30), at(left, 30)},
                           {target.data(), W, W, H}, {0, 0, W, H}, true, software::Sampling::Nearest);
    const Uint32 blendedOnce = software::Blend(0x80FFFFFFu, 0xFF000000u) & 0xFFFFFF;
    int once = 0, other = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Pixel centres well inside the pair (a pixel in from its outer edges).
            const float px = x + 0.5f - 150, py = y + 0.5f - 90;
            const float lx = px * c + py * s, ly = -px * s + py * c;
            if (std::fabs(lx) > 39 || std::fabs(ly) > 29) continue;
            const Uint32 p = target[static_cast<size_t>(y * W + x)] & 0xFFFFFF;
            (p == blendedOnce ? once : other)++;
        }
    EXPECT_GT(once, 4000);
    EXPECT_EQ(other, 0);
}

TEST(DirectDraw, AQuadWithBrokenCornersDrawsNothing) {
    std::vector<Uint32> target(static_cast<size_t>(W * H), 0xFF000000u);
    const std::vector<Uint32> white(16, 0xFFFFFFFFu);
    const float nan = std::nanf("");
    for (const std::array<Vec2, 4>& corners :
         {std::array<Vec2, 4>{Vec2{nan, 0}, Vec2{10, 0}, Vec2{10, 10}, Vec2{0, 10}},
          std::array<Vec2, 4>{Vec2{-3e9f, -3e9f}, Vec2{3e9f, -3e9f}, Vec2{3e9f, 3e9f}, Vec2{-3e9f, 3e9f}},
          std::array<Vec2, 4>{Vec2{5, 5}, Vec2{5, 5}, Vec2{5, 5}, Vec2{5, 5}}})
        software::DrawQuad({white.data(), 4, 4, 4}, {0, 0, 4, 4}, corners, {target.data(), W, W, H}, {0, 0, W, H},
                           false, software::Sampling::Linear);
    EXPECT_EQ(std::count(target.begin(), target.end(), 0xFF000000u), W * H);
}

TEST(DirectDraw, TextsSolidAndFadingAreSdlsOwnToThePixel) {
    for (const Uint8 fade : {Uint8{255}, Uint8{200}, Uint8{90}, Uint8{0}}) {
        SCOPED_TRACE(static_cast<int>(fade));
        auto frame = [fade](bool direct) {
            std::string error;
            auto renderer = SdlRenderer::CreateOffscreen(W, H, error);
            EXPECT_TRUE(renderer) << error;
            renderer->SetDirectDrawing(direct);
            EXPECT_TRUE(renderer->Fonts().SetFontFile(TAMBLOR_GENERATED_DIR "/fonts/DejaVuSans-Bold.ttf"));
            renderer->BeginFrame(BACKDROP);
            renderer->DrawText("Level 12", 40, {30.4f, 20.6f}, {250, 220, 40, fade}, TextAlign::Left);
            renderer->DrawText("x3", 28, {-6, 150}, {255, 255, 255, fade}, TextAlign::Left); // off the left edge
            const auto out = Pixels(renderer->Native());
            renderer->EndFrame();
            return out;
        };
        const auto direct = frame(true), sdl = frame(false);
        size_t differing = 0, drawn = 0;
        for (size_t i = 0; i < direct.size(); ++i) {
            differing += direct[i] != sdl[i];
            drawn += sdl[i] != (Uint32(BACKDROP.r) << 16 | Uint32(BACKDROP.g) << 8 | BACKDROP.b);
        }
        EXPECT_EQ(differing, 0u);
        EXPECT_EQ(drawn > 0, fade > 0);
    }
}
