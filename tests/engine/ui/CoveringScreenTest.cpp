// An opaque full-screen picture (a loading screen) hides everything under it, so none of it is drawn.
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(CoveringScreen, AnOpaqueFullScreenPictureHidesTheWorldAndTheUiUnderIt) {
    World world;
    // The UI system takes pointers to the input and render systems, so it is added after both.
    auto& input = world.AddSystem<input::InputSystem>(SystemOrder::Input);
    input.SetScreen({1920, 1080, 1});
    render::NullRenderer renderer(1920, 1080);
    auto& rs = world.AddSystem<render::RenderSystem>(SystemOrder::Render, renderer);
    world.AddSystem<ui::UiSystem>(SystemOrder::Ui, &input, &rs);

    render::Sprite picture;
    picture.texture = std::make_shared<render::Texture>(8, 8, nullptr, "t");
    picture.region = {0, 0, 8, 8};
    // Three sprites in the world make up the drawable count of 3 expected when nothing is covered.
    for (int i = 0; i < 3; ++i) world.CreateNode("Crate")->AddComponent<render::SpriteRenderer>()->SetSprite(picture);

    auto canvas = [&](const char* name, int order) {
        Node* n = world.CreateNode(name);
        n->AddComponent<ui::Canvas>()->sortingOrder = order;
        return n;
    };
    auto fill = [&](Node* parent, Vec2 anchorMax, render::Color color) {
        Node* n = world.CreateNode("Fill", parent);
        auto* rt = n->AddComponent<ui::RectTransform>();
        // With no extra size the rectangle follows its anchors: {1, 1} fills the whole parent,
        // {0.5, 0.5} half its width and height.
        rt->anchorMin = {0, 0};
        rt->anchorMax = anchorMax;
        rt->sizeDelta = {0, 0};
        n->AddComponent<ui::Image>()->color = color;
        return n;
    };
    Node* hud = canvas("Hud", 0);
    fill(hud, {0.5f, 0.5f}, {255, 255, 255, 255});
    // The higher sorting order puts this canvas over the Hud, so its fill can cover everything
    // else.
    Node* loading = canvas("Loading", 1000);
    auto* group = loading->AddComponent<ui::CanvasGroup>();
    fill(loading, {1, 1}, {40, 50, 80, 255});

    struct Case {
        float groupAlpha;
        render::Color coverColor;
        size_t worldDrawn, drawCalls; // drawables of the world; quads and fills in all
    };
    // Uncovered, the calls are 3 crates, the Hud fill and the loading fill, 5 in all. Covered,
    // only the last remains. Group alpha and colour alpha are lowered separately, since either one
    // alone must stop the hiding.
    const Case cases[] = {
        {1.0f, {40, 50, 80, 255}, 0, 1}, // covered: only the loading screen itself
        {0.5f, {40, 50, 80, 255}, 3, 5}, // fading: everything shows through
        {1.0f, {40, 50, 80, 200}, 3, 5}, // see-through colour
    };
    Node* cover = loading->Child(0);
    // The same world serves each case, so going from 0 drawables back to 3 shows that covering is
    // decided anew each frame.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.groupAlpha);
        group->alpha = c.groupAlpha;
        cover->GetComponent<ui::Image>()->color = c.coverColor;
        // The case's alpha and colour must be set before this tick, as the counts below describe
        // the frame it draws.
        world.Tick(1.0f / 60.0f);
        EXPECT_EQ(rs.LastDrawableCount(), c.worldDrawn);
        EXPECT_EQ(renderer.DrawCount(), c.drawCalls);
    }
}
