/*
 * Checks the easing curves as plain maths first, then through one running tween. A sweep over the
 * whole enum tests end points, clamping, smoothness and the round trip from name to value, while a
 * table of in, out and in-out triples tests how the three shapes of a family relate. The last test
 * ticks a World, so that the default ease shows in a tween's output.
 */
#include "engine/tween/Ease.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace engine;
using namespace engine::tween;

namespace {

// Holds only while InOutBounce is the last enumerator and the values run from 0 without gaps; an
// ease added after it would go untested.
constexpr int EASE_COUNT = static_cast<int>(Ease::InOutBounce) + 1;

struct Family {
    Ease in, out, inOut;
    bool inOutIsHalvedIn; // Back and Elastic use their own in-out constants
};
const Family FAMILIES[] = {
    {Ease::InSine, Ease::OutSine, Ease::InOutSine, true},
    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, true},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, true},
    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, true},
    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, true},
    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, true},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, true},
    {Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
    {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false},
    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, true},
};

} // namespace

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutJumps) {
    for (int i = 0; i < EASE_COUNT; ++i) {
        Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EaseName(e)));
        EXPECT_EQ(Evaluate(e, 0), 0);
        EXPECT_EQ(Evaluate(e, 1), 1);
        EXPECT_EQ(Evaluate(e, -3), 0);
        EXPECT_EQ(Evaluate(e, 7), 1);
        // NaN compares false with everything, so a simple range clamp could let it through; the
        // expected result is 0.
        EXPECT_EQ(Evaluate(e, NAN), 0);
        float previous = 0;
        for (int k = 1; k <= 1000; ++k) {
            float v = Evaluate(e, k / 1000.0f);
            // Samples are 0.001 apart, so even a slope near 50 passes, while a break between two
            // pieces of a curve does not.
            ASSERT_LT(std::fabs(v - previous), 0.05f) << "at " << k / 1000.0f;
            previous = v;
        }
        EXPECT_EQ(ParseEase(EaseName(e)), e);
    }
    EXPECT_FALSE(ParseEase("outquad"));
    EXPECT_FALSE(ParseEase(""));
}

TEST(Ease, InOutAndInOutShapesAgree) {
    for (const Family& f : FAMILIES) {
        SCOPED_TRACE(std::string(EaseName(f.in)));
        for (int k = 0; k <= 100; ++k) {
            float t = k / 100.0f;
            // InQuad at 0.5 gives 0.25, and 1 - OutQuad(0.5) = 1 - 0.75 gives the same.
            EXPECT_NEAR(Evaluate(f.in, t), 1 - Evaluate(f.out, 1 - t), 1e-4f) << t;
            EXPECT_NEAR(Evaluate(f.inOut, t), 1 - Evaluate(f.inOut, 1 - t), 1e-4f) << t;
            if (f.inOutIsHalvedIn && t <= 0.5f) {
                // InOutQuad at 0.25 must equal InQuad(0.5) / 2 = 0.125.
                EXPECT_NEAR(Evaluate(f.inOut, t), Evaluate(f.in, 2 * t) / 2, 1e-4f) << t;
            }
        }
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.3f), 0.3f);
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0);  // pulls back first
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1); // overshoots
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutBounce, 1 / 2.75f), 1); // first bounce touches the end
}

TEST(Ease, TweensWithoutAnEaseUseTheDefault) {
    EXPECT_EQ(DEFAULT_EASE, Ease::OutQuad);
    World world;
    TweenSystem& tweens = TweenSystem::Install(world);
    float v = 0;
    // No SetEase here: half way, OutQuad gives 1 - 0.5 * 0.5 = 0.75, where Linear would give 0.5.
    tweens.To([&] { return v; }, [&](float x) { v = x; }, 1, 1);
    world.Tick(0.5f);
    EXPECT_FLOAT_EQ(v, 0.75f);
}
