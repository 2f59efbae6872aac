#include "Code/Runtime/Environment/LevelCamera.h"

#include <gtest/gtest.h>

using Tamblor::Code::Runtime::Environment::LevelCamera;

// With reduced motion the camera never re-frames, so its one framing must hold the turned map at every
// angle the wheel can reach.
TEST(LevelCamera, TheStillFramingHoldsTheMapAtEveryAngle) {
    struct Map {
        float w, h;
    } maps[] = {{20, 16}, {16, 20}, {30, 8}, {1, 1}};
    for (const Map& m : maps) {
        const auto still = LevelCamera::StillRect({3, -2}, m.w, m.h, 0.5f);
        for (int angle = 0; angle < 360; angle += 5) {
            const auto turned = LevelCamera::FramedRect({3, -2}, m.w, m.h, 0.5f, static_cast<float>(angle));
            EXPECT_LE(still.x, turned.x + 1e-3f) << m.w << "x" << m.h << " at " << angle;
            EXPECT_LE(still.y, turned.y + 1e-3f) << m.w << "x" << m.h << " at " << angle;
            EXPECT_GE(still.x + still.w, turned.x + turned.w - 1e-3f) << m.w << "x" << m.h << " at " << angle;
            EXPECT_GE(still.y + still.h, turned.y + turned.h - 1e-3f) << m.w << "x" << m.h << " at " << angle;
        }
    }
}
