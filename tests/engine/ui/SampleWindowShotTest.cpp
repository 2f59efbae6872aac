// Draws a sample window (text, a button, a slider, a close button) over a level background at a 16:9
// and a 19.5:9 screen, checks the layout on the pixels and leaves the pictures in the build tree.
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SyntheticInput.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace engine;
using namespace engine::ui;
using render::Color;

namespace {

const std::string GENERATED = TAMBLOR_GENERATED_DIR;

Node* UiRect(World& w, const char* name, Node* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pos, Vec2 size,
             Vec2 pivot = {0.5f, 0.5f}) {
    Node* n = w.CreateNode(name, parent);
    auto* rt = n->AddComponent<RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    rt->pivot = pivot;
    return n;
}
Image* Fill(Node* n, Color c, const render::Sprite* sprite = nullptr) {
    auto* img = n->AddComponent<Image>();
    img->color = c;
    if (sprite) img->sprite = *sprite;
    return img;
}
Text* Label(World& w, Node* parent, const std::string& text, float size, Color c) {
    Node* n = UiRect(w, "Label", parent, {0, 0}, {1, 1}, {}, {});
    auto* t = n->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->color = c;
    return t;
}

struct Shot {
    Button* button = nullptr;
    Slider* slider = nullptr;
    Node* closeButton = nullptr;
};

void BuildLevel(World& w, const render::TextureAtlas& atlas) {
    Node* bg = w.CreateNode("Background");
    bg->SetLocalScale({5, 5, 1}); // 480x270 px at 64 px per unit, well past the view
    auto* bgr = bg->AddComponent<render::SpriteRenderer>();
    bgr->SetSprite(atlas.Find("background"));
    bgr->SetSortingOrder(-10);
    auto put = [&](const char* sprite, Vec2 at) {
        Node* n = w.CreateNode(sprite);
        n->SetLocalPosition(Vec3(at));
        n->AddComponent<render::SpriteRenderer>()->SetSprite(atlas.Find(sprite));
    };
    for (int x = -14; x <= 14; ++x) put("tile_ground", {float(x), -5.5f});
    for (int y = -4; y <= 2; ++y) put("tile_wall", {-9.5f, float(y)}), put("tile_wall", {9.5f, float(y)});
    for (int x = -3; x <= 2; ++x) put("tile_steel", {float(x), -1.5f});
    put("crate_red", {-6, -4.5f});
    put("crate_blue", {-1, -0.5f});
    put("blueprint_green", {4, -4.5f});
    put("door_closed", {7, -4});
    put("player_idle_0", {-3.5f, -4.3f});
}

Shot BuildWindow(World& w, const render::TextureAtlas& atlas) {
    Shot s;
    Node* root = w.CreateNode("UiRoot");
    root->AddComponent<Canvas>();
    Fill(UiRect(w, "Dim", root, {0, 0}, {1, 1}, {}, {}), {10, 20, 40, 140}); // the whole screen
    Node* safe = UiRect(w, "Safe", root, {0, 0}, {1, 1}, {}, {});            // content keeps off the notch
    safe->AddComponent<SafeArea>();
    Node* panel = UiRect(w, "Window", safe, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1100, 700});
    Fill(panel, {250, 236, 205, 255});
    Node* header = UiRect(w, "Header", panel, {0, 1}, {1, 1}, {0, 0}, {0, 130}, {0.5f, 1});
    Fill(header, {245, 160, 60, 255});
    Label(w, header, "Settings", 72, {255, 255, 255, 255});
    Node* close = UiRect(w, "Close", panel, {1, 1}, {1, 1}, {30, 30}, {110, 110});
    Fill(close, {225, 70, 60, 255});
    close->AddComponent<Button>();
    Label(w, close, "X", 64, {255, 255, 255, 255});
    s.closeButton = close;

    Node* musicLabel = UiRect(w, "MusicLabel", panel, {0, 0.5f}, {0, 0.5f}, {80, 90}, {300, 80}, {0, 0.5f});
    Label(w, musicLabel, "Music", 54, {70, 60, 50, 255})->alignment = render::TextAlign::Left;
    Node* sliderNode = UiRect(w, "Slider", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {130, 90}, {600, 36});
    Fill(sliderNode, {190, 175, 150, 255});
    Node* fill = UiRect(w, "Fill", sliderNode, {0, 0}, {0.3f, 1}, {}, {});
    Fill(fill, {90, 170, 230, 255})->raycastTarget = false;
    Node* handle = UiRect(w, "Handle", sliderNode, {0.3f, 0.5f}, {0.3f, 0.5f}, {}, {70, 70});
    Fill(handle, {40, 110, 190, 255});
    s.slider = sliderNode->AddComponent<Slider>();
    s.slider->fillRect = fill->GetComponent<RectTransform>();
    s.slider->handleRect = handle->GetComponent<RectTransform>();
    s.slider->SetRange(0, 10);
    s.slider->SetWholeNumbers(true);
    s.slider->SetValue(3);

    Node* buttonNode = UiRect(w, "Continue", panel, {0.5f, 0}, {0.5f, 0}, {0, 150}, {460, 140});
    Fill(buttonNode, {80, 190, 90, 255});
    s.button = buttonNode->AddComponent<Button>();
    Node* icon = UiRect(w, "Icon", buttonNode, {0, 0.5f}, {0, 0.5f}, {80, 0}, {96, 96});
    Fill(icon, Color::White(), atlas.Find("icon_restart"))->raycastTarget = false;
    Node* text = UiRect(w, "Text", buttonNode, {0, 0}, {1, 1}, {50, 0}, {-100, 0});
    Label(w, text, "Continue", 60, {255, 255, 255, 255});
    return s;
}

uint32_t PixelAt(SDL_Surface* s, int x, int y) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA8888, 0);
    uint32_t p = static_cast<uint32_t*>(rgba->pixels)[y * (rgba->pitch / 4) + x];
    SDL_FreeSurface(rgba);
    return p;
}

} // namespace

TEST(SampleWindowShot, DrawsTheWindowOverALevelOnWideAndTallScreens) {
    const std::string atlasPath = GENERATED + "/art/atlas.json";
    if (!std::filesystem::exists(atlasPath)) GTEST_SKIP() << "art not built: " << atlasPath;
    std::filesystem::create_directories(GENERATED + "/screenshots");
    struct Case {
        int w, h;
        const char* file;
        render::RectF safe;
    } cases[] = {{1920, 1080, "ui_window_16x9.png", {}}, {2340, 1080, "ui_window_19.5x9.png", {100, 0, 2140, 1080}}};
    for (auto& c : cases) {
        std::string error;
        auto renderer = render::SdlRenderer::CreateOffscreen(c.w, c.h, error);
        ASSERT_TRUE(renderer) << error;
        renderer->Fonts().SetFontFile(GENERATED + "/fonts/DejaVuSans-Bold.ttf");
        auto atlas = render::TextureAtlas::Load(*renderer, atlasPath, 2, error);
        ASSERT_TRUE(atlas) << error;
        World world;
        auto& input = world.AddSystem<input::InputSystem>(SystemOrder::Input);
        input.SetScreen({c.w, c.h, 1});
        auto& rs = world.AddSystem<render::RenderSystem>(SystemOrder::Render, *renderer);
        rs.GetCamera().SetAspect(0);
        rs.GetCamera().SetViewHeight(12);
        auto& ui = world.AddSystem<UiSystem>(SystemOrder::Ui, &input, &rs);
        ui.SetSafeArea(c.safe);
        BuildLevel(world, *atlas);
        Shot s = BuildWindow(world, *atlas);
        int clicks = 0;
        s.button->OnClick.Subscribe(&clicks, [&] { ++clicks; });
        world.Tick(1 / 60.0f);

        // The button sits 150 units above the window's bottom, centred; clicking there clicks it.
        const float scale = s.button->GetNode().GetComponentInParent<Canvas>()->ScaleFactor();
        Vec2 buttonCentre{c.w * 0.5f, c.h * 0.5f + (350 - 150) * scale};
        input::SyntheticInput synth(input);
        synth.MouseButton(buttonCentre, true);
        synth.MouseButton(buttonCentre, false);
        rs.RequestScreenshot(GENERATED + "/screenshots/" + c.file);
        world.Tick(1 / 60.0f);
        EXPECT_EQ(clicks, 1) << c.file;
        ASSERT_EQ(rs.LastScreenshotError(), "") << c.file;

        SDL_Surface* shot = IMG_Load((GENERATED + "/screenshots/" + c.file).c_str());
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->w, c.w);
        // Right of the label inside the button: its green (highlighted by the hover tint).
        uint32_t green = PixelAt(shot, int(buttonCentre.x + 200 * scale), int(buttonCentre.y));
        EXPECT_GT((green >> 16) & 0xFF, 150u) << std::hex << green;
        EXPECT_LT((green >> 24) & 0xFF, 120u) << std::hex << green;
        SDL_FreeSurface(shot);
    }
}
