#include "engine/render/Camera.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::render;

namespace {
struct ProjectionCase {
    int outW, outH;
    float aspect;
    RectF expectedViewport;
};
} // namespace

// The view keeps its aspect on any output: bars go to the sides or top and bottom.
TEST(Camera, LetterboxesTheViewToAnyOutput) {
    const ProjectionCase cases[] = {
        {1920, 1080, 16.0f / 9.0f, {0, 0, 1920, 1080}},
        {1440, 1080, 16.0f / 9.0f, {0, 135, 1440, 810}},  // 4:3 tablet: bars top and bottom
        {2400, 1080, 16.0f / 9.0f, {240, 0, 1920, 1080}}, // long phone: bars on the sides
        {1000, 1000, 0.0f, {0, 0, 1000, 1000}},           // no aspect: the whole output
    };
    for (const auto& c : cases) {
        Camera cam;
        cam.SetAspect(c.aspect);
        cam.SetOutputSize(c.outW, c.outH);
        RectF vp = cam.Viewport();
        EXPECT_NEAR(vp.x, c.expectedViewport.x, 0.01f) << c.outW << "x" << c.outH;
        EXPECT_NEAR(vp.y, c.expectedViewport.y, 0.01f) << c.outW << "x" << c.outH;
        EXPECT_NEAR(vp.w, c.expectedViewport.w, 0.01f) << c.outW << "x" << c.outH;
        EXPECT_NEAR(vp.h, c.expectedViewport.h, 0.01f) << c.outW << "x" << c.outH;
    }
}

TEST(Camera, WorldToScreenAndBackAgree) {
    Camera cam;
    cam.SetOutputSize(2400, 1080);
    cam.SetCenter({3, -2});
    cam.SetViewHeight(18);
    // y up in the world, down on the screen; the view's centre is the viewport's centre.
    Vec2 c = cam.WorldToScreen({3, -2});
    EXPECT_NEAR(c.x, 1200, 1e-3f);
    EXPECT_NEAR(c.y, 540, 1e-3f);
    Vec2 up = cam.WorldToScreen({3, 7}); // top edge of the view
    EXPECT_NEAR(up.y, 0, 1e-3f);
    Vec2 right = cam.WorldToScreen({4, -2});
    EXPECT_NEAR(right.x - c.x, 60, 1e-3f); // 1080 px / 18 units
    for (Vec2 w : {Vec2{0, 0}, Vec2{-12.5f, 4.25f}, Vec2{100, -100}}) {
        Vec2 back = cam.ScreenToWorld(cam.WorldToScreen(w));
        EXPECT_NEAR(back.x, w.x, 1e-3f);
        EXPECT_NEAR(back.y, w.y, 1e-3f);
    }
    for (Vec2 s : {Vec2{240, 0}, Vec2{2160, 1080}, Vec2{17, 900}}) {
        Vec2 back = cam.WorldToScreen(cam.ScreenToWorld(s));
        EXPECT_NEAR(back.x, s.x, 1e-2f);
        EXPECT_NEAR(back.y, s.y, 1e-2f);
    }
}

TEST(Camera, FrameFitsAWholeLevelOnAnyOutput) {
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1440, 1080}, std::pair{1080, 2400}}) {
        Camera cam;
        cam.SetOutputSize(w, h);
        cam.Frame({-2, 1, 32, 12});
        RectF vis = cam.VisibleWorldRect();
        EXPECT_LE(vis.x, -2 + 1e-3f);
        EXPECT_LE(vis.y, 1 + 1e-3f);
        EXPECT_GE(vis.x + vis.w, 30 - 1e-3f);
        EXPECT_GE(vis.y + vis.h, 13 - 1e-3f);
        // One side fits tightly.
        EXPECT_TRUE(std::abs(vis.w - 32) < 1e-3f || std::abs(vis.h - 12) < 1e-3f);
    }
}
