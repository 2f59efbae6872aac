// The software renderer's shortcuts (copies scaled once, textures in the target's format, turned tiles as
// triangles) against SDL drawing the same picture the plain way, pixel by pixel.
#include "support/TempFolder.h"
#include "support/TestPictures.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TileMapRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace engine;
using namespace engine::render;

namespace {

constexpr int W = 320, H = 200;
constexpr Color BACKDROP{30, 60, 90, 255};

// A 40x30 picture with colour gradients and alpha from clear to solid, saved as a PNG.
std::string WritePicture(const std::filesystem::path& dir, bool opaque) {
    // Alpha grows with the column: 0 at x = 0, 130 at x = 20 and 255 at x = 39. The two kinds get
    // different file names, so both can lie in one folder.
    return testing_support::WriteGradientPicture(dir / (opaque ? "opaque.png" : "fading.png"),
                                                 [opaque](int x, int) { return opaque ? 255 : x * 255 / 39; });
}

std::vector<Uint32> Pixels(SDL_Renderer* renderer) { return testing_support::ReadPixels(renderer, W, H); }

// Compares the three low bytes of each pixel and leaves out the top one. The casts to int come
// before the subtraction, since unsigned values would wrap when the second is larger.
int LargestChannelDifference(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    int largest = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int shift = 0; shift < 24; shift += 8)
            largest = std::max(
                largest, std::abs(static_cast<int>((a[i] >> shift) & 255) - static_cast<int>((b[i] >> shift) & 255)));
    return largest;
}

struct UprightCase {
    const char* name;
    RectF dest;
    bool opaque;
    Color tint;
};

} // namespace

TEST(SoftwareDraw, UprightScaledCopiesLookLikeSdlsOwn) {
    testing_support::TempFolder folder;
    const UprightCase cases[] = {
        {"enlarged", {20.5f, 10.25f, 130, 97}, false, Color::White()},
        {"shrunk", {200, 150, 27, 19}, false, Color::White()},
        {"hanging off the corner", {-60, -40, 200, 150}, false, Color::White()},
        {"opaque and larger than the output", {-10, -10, 400, 260}, true, Color::White()},
        {"tinted and faded", {40, 30, 90, 60}, false, {255, 128, 64, 160}},
        {"one to one", {100, 100, 40, 30}, false, Color::White()},
    };
    for (const UprightCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        // A new renderer for each case keeps anything scaled for the case before out of this one.
        auto ours = SdlRenderer::CreateOffscreen(W, H, error);
        ASSERT_TRUE(ours) << error;
        const std::string file = WritePicture(folder.Path(), c.opaque);
        auto texture = ours->LoadTexture(file, error);
        ASSERT_TRUE(texture) << error;
        DrawQuad quad;
        quad.source = {0, 0, 40, 30};
        quad.dest = c.dest;
        quad.tint = c.tint;
        quad.opaque = c.opaque;
        for (int frame = 0; frame < 2; ++frame) { // the second frame copies what the first one scaled
            ours->BeginFrame(BACKDROP);
            ours->Draw(*texture, quad);
            ours->EndFrame();
        }
        // Read after the second frame, so the comparison judges the reused copy and not just the
        // first scaling.
        const auto drawn = Pixels(ours->Native());

        // The plain way: the PNG as it loads, one blended copy.
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* plain = SDL_CreateSoftwareRenderer(target);
        SDL_Surface* image = IMG_Load(file.c_str());
        SDL_Texture* t = SDL_CreateTextureFromSurface(plain, image);
        // Has to follow the quad's opaque flag, or the two ways would be asked for different
        // pictures.
        SDL_SetTextureBlendMode(t, c.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // Set explicitly because SDL samples the nearest pixel unless told otherwise.
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        // The tint multiplies each channel out of 255: with {255, 128, 64} red stays, green is
        // halved and blue falls to a quarter.
        SDL_SetTextureColorMod(t, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(t, c.tint.a);
        SDL_SetRenderDrawColor(plain, BACKDROP.r, BACKDROP.g, BACKDROP.b, 255);
        SDL_RenderClear(plain);
        const SDL_FRect dst{c.dest.x, c.dest.y, c.dest.w, c.dest.h};
        // A null source means the whole image, the same 40 x 30 pixels that the quad names.
        SDL_RenderCopyF(plain, t, nullptr, &dst);
        const auto expected = Pixels(plain);
        // The texture goes before its renderer, and the target surface goes last because the
        // renderer draws into it. The pixels have been copied out by now.
        SDL_DestroyTexture(t);
        SDL_FreeSurface(image);
        SDL_DestroyRenderer(plain);
        SDL_FreeSurface(target);

        // Blending in the target's format rounds a little differently; nothing more may change.
        EXPECT_LE(LargestChannelDifference(drawn, expected), 2);
    }
}

TEST(SoftwareDraw, TurnedTilesMeetWithoutSeams) {
    testing_support::TempFolder folder;
    std::string error;
    auto renderer = SdlRenderer::CreateOffscreen(W, H, error);
    ASSERT_TRUE(renderer) << error;
    auto texture = renderer->LoadTexture(WritePicture(folder.Path(), true), error);
    ASSERT_TRUE(texture) << error;
    Sprite tile;
    tile.texture = texture;
    // 30 pixels at 30 per unit make a tile exactly one unit wide, so neighbouring cells share an
    // edge with no gap or overlap of their own.
    tile.region = {0, 0, 30, 30};
    tile.pixelsPerUnit = 30;
    tile.opaque = true;

    World world;
    Camera camera;
    camera.SetOutputSize(W, H);
    camera.SetAspect(0);
    camera.SetViewHeight(10); // 20 px a unit
    Node* map = world.CreateNode("Map");
    auto* tiles = map->AddComponent<TileMapRenderer>();
    tiles->SetTileSet({tile});
    std::vector<TileCell> cells;
    // Columns and rows -3 to 2 cover -3 to 3 units on both axes, so the block turns about its own
    // centre. It is 120 px wide and about 170 px across the diagonal, which fits the 200 px height
    // at any angle.
    for (int column = -3; column < 3; ++column)
        for (int row = -3; row < 3; ++row) cells.push_back({column, row, 0});
    tiles->SetCells(cells);

    for (float degrees : {0.0f, 17.0f, 40.0f, 90.0f, 133.0f}) {
        SCOPED_TRACE(degrees);
        map->SetLocalRotation(degrees);
        // Magenta marks the holes. The tile picture must not contain exactly this colour, or its
        // pixels would be counted as gaps.
        renderer->BeginFrame({255, 0, 255, 255});
        tiles->Draw(*renderer, camera);
        renderer->EndFrame();
        const auto drawn = Pixels(renderer->Native());
        // Every pixel well inside the turned 6 x 6 block shows a tile, never the backdrop.
        int holes = 0, inside = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // Takes the centre of the pixel back through the camera and the map's rotation, so
                // one upright square test serves every angle.
                const Vec2 local = map->InverseTransformPoint(camera.ScreenToWorld({x + 0.5f, y + 0.5f}));
                // The margin of 0.1 unit is 2 px here and leaves out the outer border of the
                // block, where a pixel may be only partly covered.
                if (std::fabs(local.x) > 2.9f || std::fabs(local.y) > 2.9f) continue;
                ++inside;
                if ((drawn[static_cast<size_t>(y * W + x)] & 0xFFFFFF) == 0xFF00FF) ++holes;
            }
        // Guards against a loop that tests nothing. The square of 5.8 units is about 116 px wide,
        // some 13,400 pixels, so 5000 is a loose floor.
        EXPECT_GT(inside, 5000);
        EXPECT_EQ(holes, 0);
    }
}

TEST(SoftwareDraw, APictureDecodedInTheBackgroundArrivesOrIsReportedByName) {
    testing_support::TempFolder folder;
    std::string error;
    auto renderer = SdlRenderer::CreateOffscreen(W, H, error);
    ASSERT_TRUE(renderer) << error;
    const std::string good = WritePicture(folder.Path(), true);
    // A PNG whose header is sound and whose pixels are not.
    const std::string broken = (folder.Path() / "broken.png").string();
    {
        std::ifstream in(good, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A PNG's signature and header chunk take the first 33 bytes, so 40 bytes keep the size
        // readable and break off inside the next chunk.
        bytes.resize(40);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // it is loaded.
        std::ofstream(broken, std::ios::binary) << bytes << std::string(64, 'x');
    }
    // Must exist before the loads start, so that the error is caught whenever it is logged.
    LogCapture log;
    auto arrives = renderer->LoadTextureInBackground(good, error);
    auto fails = renderer->LoadTextureInBackground(broken, error);
    // The broken picture is not refused here: both calls return a texture, and the failure shows
    // only once loading has finished.
    ASSERT_TRUE(arrives && fails) << error;
    EXPECT_EQ(arrives->Width(), 40); // its size is known at once
    EXPECT_EQ(fails->Height(), 30);
    // The checks on Native below need this call first, as the pictures are decoded in the
    // background until then.
    renderer->FinishLoading();
    EXPECT_NE(arrives->Native(), nullptr);
    EXPECT_EQ(fails->Native(), nullptr) << "drawn as nothing";
    // Exactly one message: a repeated report would fail this as surely as a missing one.
    EXPECT_EQ(log.Count(LogLevel::Error, "broken.png"), 1u);
    DrawQuad quad;
    quad.source = {0, 0, 40, 30};
    quad.dest = {0, 0, 40, 30};
    renderer->BeginFrame(BACKDROP);
    renderer->Draw(*fails, quad); // nothing to draw, nothing to fail
    renderer->EndFrame();
}
