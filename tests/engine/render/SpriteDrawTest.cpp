/*
 * Follows sprites and tiles from their data to the screen: atlas files and tile layers are read,
 * quads computed from node and camera, and whole frames drawn, counted or saved. The RenderSystem
 * tests set up nodes in a World and then call Tick, which draws one frame; counts, errors and
 * screenshots are read afterwards and describe that latest frame. Where pixels matter, SdlRenderer
 * draws offscreen and the result is read back; NullRenderer serves several tests that look only at
 * counts, scales or atlas data. Files go into temporary folders made for the test.
 */
#include "support/TempFolder.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/TileLayerCells.h"
#include "engine/render/TileMapRenderer.h"
#include "engine/tilemap/TileMapData.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;
using namespace engine::render;

namespace {

// Fixed at 32 pixels per unit, so an 8 x 8 region is a quarter of a unit wide in the tests below.
Sprite TestSprite(std::shared_ptr<Texture> texture, RectI region, Vec2 pivot) {
    Sprite s;
    s.texture = std::move(texture);
    s.region = region;
    s.pivot = pivot;
    s.pixelsPerUnit = 32;
    return s;
}

// Converting first makes the value read as 0xRRGGBBAA whatever format the PNG was loaded in. The
// pitch is in bytes, hence the division by 4. The coordinates are not checked, so they must lie
// inside the surface.
Uint32 PixelAt(SDL_Surface* s, int x, int y) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA8888, 0);
    Uint32 p = static_cast<Uint32*>(rgba->pixels)[y * (rgba->pitch / 4) + x];
    SDL_FreeSurface(rgba);
    return p;
}

} // namespace

// One unit = 100 px: a 64x32 px region at 32 px per unit is 2 x 1 units, 200 x 100 px on screen.
TEST(SpriteRenderer, PivotScaleFlipAndRotationMakeTheQuad) {
    World world;
    Camera cam;
    cam.SetOutputSize(1000, 1000);
    cam.SetAspect(1);
    cam.SetViewHeight(10);
    auto tex = std::make_shared<Texture>(64, 32, nullptr, "t");
    struct Case {
        Vec2 pivot;
        Vec3 scale;
        float rotation;
        bool flipFlag;
        RectF dest;
        bool flipX, flipY;
    };
    // The node sits at the screen centre, (500, 500), and world y points up while screen y points
    // down. With pivot (0, 0) the sprite reaches right and up from there, x 500 to 700 and y 400
    // to 500. With pivot (0.5, 0) and scale (2, -1) it is 400 px wide and hangs below the node,
    // from y 500 to 600. The destination of a turned sprite is its upright rectangle about the
    // turned centre: the last case is centred on (500, 400).
    const Case cases[] = {
        {{0.5f, 0.5f}, {1, 1, 1}, 0, false, {400, 450, 200, 100}, false, false},
        {{0.0f, 0.0f}, {1, 1, 1}, 0, false, {500, 400, 200, 100}, false, false}, // bottom-left on the node
        {{0.0f, 0.0f}, {-1, 1, 1}, 0, false, {300, 400, 200, 100}, true, false}, // mirrored about the pivot
        {{0.0f, 0.0f}, {1, 1, 1}, 0, true, {300, 400, 200, 100}, true, false},   // the flag does the same
        {{0.0f, 0.0f}, {-1, 1, 1}, 0, true, {500, 400, 200, 100}, false, false}, // and cancels a negative scale
        {{0.5f, 0.0f}, {2, -1, 1}, 0, false, {300, 500, 400, 100}, false, true},
        {{0.0f, 0.5f}, {1, 1, 1}, 90, false, {400, 350, 200, 100}, false, false}, // turned to point up
    };
    for (const Case& c : cases) {
        Node* n = world.CreateNode("s");
        n->SetLocalScale(c.scale);
        n->SetLocalRotation(c.rotation);
        auto* sr = n->AddComponent<SpriteRenderer>();
        sr->SetSprite(TestSprite(tex, {0, 0, 64, 32}, c.pivot));
        sr->SetFlipX(c.flipFlag);
        DrawQuad q;
        ASSERT_TRUE(sr->ComputeQuad(cam, q));
        EXPECT_NEAR(q.dest.x, c.dest.x, 0.01f);
        EXPECT_NEAR(q.dest.y, c.dest.y, 0.01f);
        EXPECT_NEAR(q.dest.w, c.dest.w, 0.01f);
        EXPECT_NEAR(q.dest.h, c.dest.h, 0.01f);
        EXPECT_EQ(q.flipX, c.flipX);
        EXPECT_EQ(q.flipY, c.flipY);
        // The sign changes because screen y points down: a counterclockwise turn in the world is a
        // negative angle for the quad.
        EXPECT_NEAR(q.angleDegrees, -c.rotation, 1e-4f);
        world.Destroy(n);
    }
    Node* far = world.CreateNode("far");
    // The view shows 5 units to either side of the centre, so a sprite 2 units wide at x = 40 is
    // far outside it.
    far->SetLocalPosition({40, 0, 0});
    auto* sr = far->AddComponent<SpriteRenderer>();
    sr->SetSprite(TestSprite(tex, {0, 0, 64, 32}, {0.5f, 0.5f}));
    DrawQuad q;
    EXPECT_FALSE(sr->ComputeQuad(cam, q)) << "off screen is culled";
}

// The software renderer draws headless: sorting order, tint, letterbox bars, tiles and a PNG to disk.
TEST(SdlRenderer, OffscreenFrameIsWrittenAsPng) {
    std::string error;
    auto renderer = SdlRenderer::CreateOffscreen(400, 200, error);
    ASSERT_TRUE(renderer) << error;
    auto dir = testing_support::UniqueTempPath("tamblor_render_test");
    std::filesystem::create_directories(dir);
    // A 2x1 white image, made here so the test needs no art.
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA8888);
    SDL_FillRect(white, nullptr, 0xFFFFFFFFu);
    ASSERT_EQ(IMG_SavePNG(white, (dir / "w.png").string().c_str()), 0);
    SDL_FreeSurface(white);
    // The region takes only the left pixel of the image. At 1 pixel per unit it is one unit
    // square, so a node's scale below is its size in units. The stream closes with the statement,
    // before the atlas is loaded.
    std::ofstream(dir / "w.json") << R"({"pixelsPerUnit": 1, "pages": [{"scale": 1, "image": "w.png"}],
        "sprites": {"px": {"x": 0, "y": 0, "w": 1, "h": 1}}})";
    auto atlas = TextureAtlas::Load(*renderer, (dir / "w.json").string(), 1, error);
    ASSERT_TRUE(atlas) << error;

    World world;
    auto& rs = world.AddSystem<RenderSystem>(SystemOrder::Render, *renderer);
    rs.GetCamera().SetAspect(1); // a square view on a 2:1 output: bars left and right
    // The square view is 200 x 200 px between two bars of 100 px, which gives 20 px per unit.
    rs.GetCamera().SetViewHeight(10);
    rs.SetBackgroundColor({0, 0, 255, 255});
    rs.SetBarColor({0, 0, 0, 255});
    Node* top = world.CreateNode("top");
    // Red covers 40 px around (200, 100) and green, at scale 4, covers 80 px. So y = 70 lies above
    // the red square, which starts at 80, and inside the green one, which starts at 60.
    top->SetLocalScale({2, 2, 1});
    auto* red = top->AddComponent<SpriteRenderer>();
    red->SetSprite(atlas->Find("px"));
    red->SetColor({255, 0, 0, 255});
    red->SetSortingOrder(5);
    Node* under = world.CreateNode("under"); // created later but drawn first: lower order
    under->SetLocalScale({4, 4, 1});
    auto* green = under->AddComponent<SpriteRenderer>();
    green->SetSprite(atlas->Find("px"));
    green->SetColor({0, 255, 0, 255});
    Node* tiles = world.CreateNode("tiles");
    // The lower left corner of the view, (100, 200) on the screen. Cell (1, 0) therefore covers x
    // 120 to 140 and y 180 to 200.
    tiles->SetLocalPosition({-5, -5, 0});
    auto* map = tiles->AddComponent<TileMapRenderer>();
    map->SetTileSet({*atlas->Find("px")});
    map->SetCells({{0, 0, 0}, {1, 0, 0}, {9, 9, 7}}); // tile 7 is not in the set: skipped
    map->SetColor({255, 255, 0, 255});
    // Only asks for the picture; the next Tick draws and writes it, so the error and the file are
    // looked at after that.
    rs.RequestScreenshot((dir / "shot.png").string());
    world.Tick(0.016f);
    ASSERT_EQ(rs.LastScreenshotError(), "");
    // Two sprites and one tile map: a map counts once, however many cells it draws.
    EXPECT_EQ(rs.LastDrawableCount(), 3u);

    SDL_Surface* shot = IMG_Load((dir / "shot.png").string().c_str());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 400);
    EXPECT_EQ(PixelAt(shot, 10, 100), 0x000000FFu);  // bar
    EXPECT_EQ(PixelAt(shot, 110, 20), 0x0000FFFFu);  // background inside the view
    EXPECT_EQ(PixelAt(shot, 200, 100), 0xFF0000FFu); // red over green in the middle
    EXPECT_EQ(PixelAt(shot, 200, 70), 0x00FF00FFu);  // green shows around it
    EXPECT_EQ(PixelAt(shot, 120, 190), 0xFFFF00FFu); // tile (1, 0) at the bottom-left
    SDL_FreeSurface(shot);

    // The folder does not exist, so the write fails. The frame must still finish, and the error
    // must name the file.
    rs.RequestScreenshot((dir / "no_such_dir" / "x.png").string());
    world.Tick(0.016f);
    EXPECT_NE(rs.LastScreenshotError().find("x.png"), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(TextureAtlas, BadAtlasFilesNameTheField) {
    auto dir = testing_support::UniqueTempPath("tamblor_atlas_test");
    std::filesystem::create_directories(dir);
    // Only the beginning of a PNG, without picture data. It is enough here because the
    // NullRenderer used below accepts it, as the successful loads further down show.
    const unsigned char png[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                   'I',  'H', 'D', 'R', 0,    0,    0,    32,   0, 0, 0, 32};
    std::ofstream(dir / "a.png", std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);
    // Each case pairs a faulty atlas with text that the error must contain, so the message leads
    // to the faulty place. The last sprite runs from x = 20 to 36, past the edge of its page.
    const struct {
        const char* json;
        const char* field;
    } cases[] = {
        {"not json", "not valid JSON"},
        {R"({"pages": [{"scale": 1, "image": "a.png"}], "sprites": {}})", "pixelsPerUnit"},
        {R"({"pixelsPerUnit": 8, "pages": [], "sprites": {}})", "pages"},
        {R"({"pixelsPerUnit": 8, "pages": [{"scale": 1, "image": "../a.png"}], "sprites": {}})", "image"},
        {R"({"pixelsPerUnit": 8, "pages": [{"scale": 1, "image": "missing.png"}], "sprites": {}})", "missing.png"},
        {R"({"pixelsPerUnit": 8, "pages": [{"scale": 1, "image": "a.png"}], "sprites": {"s": {"x": 0}}})", "sprites.s"},
        {R"({"pixelsPerUnit": 8, "pages": [{"scale": 1, "image": "a.png"}], "sprites": {"s": {"x": 20, "y": 0, "w": 16, "h": 16}}})",
         "outside"},
    };
    NullRenderer renderer;
    for (const auto& c : cases) {
        // Every case overwrites the same file. The temporary stream empties it, writes and closes
        // before Load opens it.
        std::ofstream(dir / "a.json") << c.json;
        std::string error;
        EXPECT_FALSE(TextureAtlas::Load(renderer, (dir / "a.json").string(), 1, error)) << c.json;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
    // A high-density screen magnifies the 1x page past a quarter: the 2x page is asked for.
    EXPECT_EQ(TextureAtlas::ChooseScale(64, 64), 1.0f);
    // 80 / 64 is exactly 1.25 and stays on page 1, while 81 / 64 is just above and asks for page
    // 2.
    EXPECT_EQ(TextureAtlas::ChooseScale(80, 64), 1.0f);
    EXPECT_EQ(TextureAtlas::ChooseScale(81, 64), 2.0f);
    // A zero as the second size has no ratio to form, and the answer falls back to scale 1.
    EXPECT_EQ(TextureAtlas::ChooseScale(81, 0), 1.0f);
    // Page choice: the smallest scale at or above the one asked for.
    std::ofstream(dir / "b.png", std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);
    std::ofstream(dir / "a.json") << R"({"pixelsPerUnit": 8, "pages": [{"scale": 1, "image": "a.png"},
        {"scale": 2, "image": "b.png"}], "sprites": {"s": {"x": 0, "y": 0, "w": 16, "h": 16, "pivotY": 0}}})";
    // Asking for 4 finds no page that large and settles for the biggest one, 2, rather than
    // failing.
    for (auto [asked, page] : {std::pair{1.0f, 1.0f}, std::pair{1.5f, 2.0f}, std::pair{4.0f, 2.0f}}) {
        std::string error;
        auto atlas = TextureAtlas::Load(renderer, (dir / "a.json").string(), asked, error);
        ASSERT_TRUE(atlas) << error;
        EXPECT_EQ(atlas->PageScale(), page);
        // Sprites keep the scale-1 rectangle; their texture maps it onto the page.
        EXPECT_EQ(atlas->Find("s")->region.w, 16);
        EXPECT_EQ(atlas->Find("s")->pixelsPerUnit, 8);
        EXPECT_EQ(atlas->Find("s")->texture->Scale(), page);
        EXPECT_EQ(atlas->Find("s")->texture->PixelRect(atlas->Find("s")->region).w, static_cast<int>(16 * page));
        // 16 px of the region at 8 px per unit are 2 units. Both values stay in scale 1 terms, so
        // the page does not enter into it.
        EXPECT_EQ(atlas->Find("s")->WorldSize().x, 2.0f); // the same size in the world on every page
    }
    // Switching pages later: a sprite copied before draws from the new page too.
    std::string error;
    auto atlas = TextureAtlas::Load(renderer, (dir / "a.json").string(), 1, error);
    ASSERT_TRUE(atlas) << error;
    // The copy shares its texture object with the atlas. UsePage has to change that object in
    // place: if it put a new texture into the atlas's own sprites, the copy would stay on the old
    // page.
    const Sprite copy = *atlas->Find("s");
    ASSERT_TRUE(atlas->UsePage(renderer, 2, error)) << error;
    EXPECT_EQ(atlas->PageScale(), 2.0f);
    // The region is still 16 wide; only the texture's scale has changed, and 16 x 2 gives 32 px on
    // the new page.
    EXPECT_EQ(copy.texture->PixelRect(copy.region).w, 32);
    ASSERT_TRUE(atlas->UsePage(renderer, 1, error)) << error;
    EXPECT_EQ(copy.texture->PixelRect(copy.region).w, 16);
    std::filesystem::remove_all(dir);
}

TEST(SdlRenderer, TextIsMeasuredAndCached) {
    std::string error;
    auto renderer = SdlRenderer::CreateOffscreen(64, 64, error);
    ASSERT_TRUE(renderer) << error;
    const char* font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // The font belongs to the machine and not to the test, so its absence skips the test instead
    // of failing it.
    if (!std::filesystem::exists(font)) GTEST_SKIP() << "DejaVu Sans is not installed";
    ASSERT_TRUE(renderer->Fonts().SetFontFile(font));
    Vec2 a = renderer->MeasureText("Level 1", 20), b = renderer->MeasureText("Level 10", 20);
    EXPECT_GT(a.x, 0);
    EXPECT_GT(b.x, a.x);
    EXPECT_GT(renderer->MeasureText("Level 1", 40).y, a.y);
    // The same text, size and colour three times must share one cached entry. The count of 1 also
    // shows that the texts measured above, one of them never drawn, left no entries.
    for (int i = 0; i < 3; ++i) renderer->DrawText("Level 1", 20, {0, 0}, Color::White(), TextAlign::Left);
    EXPECT_EQ(renderer->Fonts().CachedCount(), 1u);
    LogCapture log;
    // A font that cannot be opened is refused with false and also logged with its path, which is
    // why the log capture starts just before.
    EXPECT_FALSE(renderer->Fonts().SetFontFile("/no/such/font.ttf"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/no/such/font.ttf"));
}

TEST(TileMapRenderer, CellsOfATiledLayerHangBelowTheMapOrigin) {
    tilemap::TileLayer layer;
    layer.width = 3;
    layer.height = 2;
    layer.tiles = {0, 5, 6,  // top row
                   4, 0, 2}; // bottom row; 2 is below firstGid 4 (another tileset's)
    // The tile index is the layer's number minus firstGid, so 5 becomes 1 and 4 becomes 0. Zero is
    // an empty cell and 2 lies below firstGid, which leaves three cells. Layers list the top row
    // first, and world y points up, so row 0 becomes -1 and row 1 becomes -2.
    auto cells = CellsFromLayer(layer, 4);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].column, 1);
    EXPECT_EQ(cells[0].row, -1);
    EXPECT_EQ(cells[0].tile, 1);
    EXPECT_EQ(cells[1].column, 2);
    EXPECT_EQ(cells[1].tile, 2);
    EXPECT_EQ(cells[2].column, 0);
    EXPECT_EQ(cells[2].row, -2);
    EXPECT_EQ(cells[2].tile, 0);
    // Five numbers are left for a 3 x 2 layer, and the result is no cells at all, not just the
    // ones that could be read.
    layer.tiles.pop_back(); // a layer shorter than its size draws nothing rather than reading past it
    EXPECT_TRUE(CellsFromLayer(layer, 1).empty());
}

TEST(RenderSystem, DrawsTheActiveAndPersistentScenesOnly) {
    World world;
    NullRenderer renderer(320, 180);
    auto& rs = world.AddSystem<RenderSystem>(SystemOrder::Render, renderer);
    auto tex = std::make_shared<Texture>(8, 8, nullptr, "t");
    // Returns the node so that the callers can go on to mark, hide or disable what they have just
    // made.
    auto add = [&](Node* n) {
        n->AddComponent<SpriteRenderer>()->SetSprite(TestSprite(tex, {0, 0, 8, 8}, {0.5f, 0.5f}));
        return n;
    };
    add(world.CreateNode("active"));
    Node* persistent = add(world.CreateNode("persistent"));
    world.MarkPersistent(*persistent);
    // Creating a scene does not make it the active one, so its node stays out of the first count.
    Scene& loading = world.CreateScene("Loading");
    add(world.CreateNode("not yet", loading));
    Node* hidden = add(world.CreateNode("hidden"));
    hidden->SetActive(false);
    add(world.CreateNode("disabled"))->GetComponent<SpriteRenderer>()->SetEnabled(false);
    world.Tick(0.016f);
    // The two are "active" and "persistent". The inactive node, the disabled component and the
    // node in the other scene are each left out for a different reason.
    EXPECT_EQ(rs.LastDrawableCount(), 2u);
    // The count stays 2 but its members change: "not yet" comes in and "active" drops out with its
    // scene.
    world.SetActiveScene(loading);
    world.Tick(0.016f);
    EXPECT_EQ(rs.LastDrawableCount(), 2u) << "the loaded scene and the persistent one";
}

TEST(RenderSystem, AHeadlessScreenshotRunDrawsOnlyTheFrameItWrites) {
    std::string error;
    auto renderer = SdlRenderer::CreateOffscreen(64, 36, error);
    ASSERT_TRUE(renderer) << error;
    testing_support::TempFolder folder;
    World world;
    auto& rs = world.AddSystem<RenderSystem>(SystemOrder::Render, *renderer);
    auto tex = std::make_shared<Texture>(8, 8, nullptr, "t");
    world.CreateNode("crate")->AddComponent<SpriteRenderer>()->SetSprite(TestSprite(tex, {0, 0, 8, 8}, {0.5f, 0.5f}));
    rs.SetDrawOnlyScreenshots(true);
    const auto shot = folder.Path() / "shot.png";
    // Frames are counted from 1, so this is the third Tick after the system was added.
    rs.RequestScreenshotAtFrame(shot.string(), 3);
    std::vector<size_t> drawn;
    for (int frame = 1; frame <= 4; ++frame) {
        world.Tick(0.016f);
        drawn.push_back(rs.LastDrawableCount());
    }
    // Frames 1 and 2 are skipped, frame 3 draws the crate, and frame 4 is skipped again because
    // the request has been used up.
    EXPECT_EQ(drawn, (std::vector<size_t>{0, 0, 1, 0}));
    EXPECT_EQ(rs.ScreenshotsTaken(), 1);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST(RenderSystem, TellsTheViewScaleOfTheFramesThatDrawTheWorld) {
    World world;
    NullRenderer renderer(1920, 1080);
    auto& rs = world.AddSystem<RenderSystem>(SystemOrder::Render, renderer);
    std::vector<float> told;
    rs.SetViewScaleListener([&told](float pixelsPerUnit) { told.push_back(pixelsPerUnit); });
    // The listener must stay silent here, so the first value expected below comes from the second
    // Tick.
    world.Tick(0.016f); // nothing of the world drawn: no camera draws a level yet
    auto tex = std::make_shared<Texture>(8, 8, nullptr, "t");
    world.CreateNode("crate")->AddComponent<SpriteRenderer>()->SetSprite(TestSprite(tex, {0, 0, 8, 8}, {0.5f, 0.5f}));
    world.Tick(0.016f);
    rs.GetCamera().SetViewHeight(21.6f); // a level camera framing its map
    world.Tick(0.016f);
    world.Tick(0.016f);
    // Two reports for three frames with a crate: the last Tick has the same scale as the one
    // before and is not told again. 1080 px over 21.6 units is 50 px per unit.
    EXPECT_EQ(told, (std::vector<float>{108, 50}));
}

TEST(RenderSystem, AFrameIsClearedUnlessAnOpaqueBackdropCoversTheWholeView) {
    std::string error;
    auto renderer = SdlRenderer::CreateOffscreen(64, 36, error);
    ASSERT_TRUE(renderer) << error;
    testing_support::TempFolder folder;
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA8888);
    SDL_FillRect(white, nullptr, 0xFFFFFFFFu);
    ASSERT_EQ(IMG_SavePNG(white, (folder.Path() / "w.png").string().c_str()), 0);
    SDL_FreeSurface(white);
    auto texture = renderer->LoadTexture((folder.Path() / "w.png").string(), error);
    ASSERT_TRUE(texture) << error;
    Sprite backdrop = TestSprite(texture, {0, 0, 4, 4}, {0.5f, 0.5f});
    // Covering the view is not enough to leave out the clearing: the sprite must also be marked
    // opaque, since anything beneath would show through a transparent one.
    backdrop.opaque = true;

    World world;
    auto& rs = world.AddSystem<RenderSystem>(SystemOrder::Render, *renderer);
    rs.GetCamera().SetAspect(0);
    rs.GetCamera().SetViewHeight(1); // 36 px a unit: the 4-pixel picture at 32 px a unit is 1/8 unit
    rs.SetBackgroundColor({0, 0, 255, 255});
    Node* node = world.CreateNode("backdrop");
    auto* sprite = node->AddComponent<SpriteRenderer>();
    sprite->SetSprite(backdrop);
    sprite->SetColor({255, 0, 0, 255});
    // Reads the top left pixel straight from the renderer and drops the alpha byte, leaving
    // 0xRRGGBB. Only a backdrop that reaches the edges of the view touches this pixel.
    auto corner = [&] {
        Uint32 p = 0;
        const SDL_Rect pixel{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer->Native(), &pixel, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        return p & 0xFFFFFF;
    };
    node->SetLocalScale({40, 40, 1}); // 5 units: covers the whole view
    world.Tick(0.016f);
    EXPECT_EQ(corner(), 0xFF0000u);
    // The sprite now covers 18 px in the middle of the 64 x 36 output. Without clearing, the
    // corner would still hold the red of the frame before instead of the blue background.
    node->SetLocalScale({4, 4, 1}); // half a unit: the corner must be cleared again
    world.Tick(0.016f);
    EXPECT_EQ(corner(), 0x0000FFu);
}
