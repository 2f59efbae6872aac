// The two guards of a busy mix: a cap on instances of one event, and the master limiter.
#include "support/AudioTestBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace engine::audio;
using namespace audiotest;

namespace {

float Peak(const std::vector<float>& mix) {
    float p = 0;
    for (float s : mix) p = std::max(p, std::fabs(s));
    return p;
}

} // namespace

TEST(MixLimits, StartsBeyondAnEventsInstanceCapStaySilentUntilOneEnds) {
    auto e = OfflineEngine();
    const int cap = e->Bank().Events().at("event:/Objects/CrateHit").maxInstances;
    ASSERT_GT(cap, 0);
    std::vector<EventInstance> hits;
    for (int i = 0; i < cap + 3; ++i) {
        hits.push_back(e->CreateInstance("event:/Objects/CrateHit"));
        hits.back().Start();
    }
    int sounding = 0;
    for (auto& h : hits) sounding += h.GetPlaybackState() != PlaybackState::Stopped ? 1 : 0;
    EXPECT_EQ(sounding, cap);
    RenderFor(*e, 1.5); // every hit has ended
    EventInstance later = e->CreateInstance("event:/Objects/CrateHit");
    later.Start();
    EXPECT_NE(later.GetPlaybackState(), PlaybackState::Stopped) << "the cap counts only what still sounds";
}

TEST(MixLimits, TheMasterLimiterHoldsABurstBelowFullScaleAndLeavesAQuietMixAlone) {
    auto quiet = OfflineEngine();
    EventInstance one = quiet->CreateInstance("event:/UI/ButtonClick");
    one.Start();
    const float quietPeak = Peak(RenderFor(*quiet, 0.3));
    EXPECT_GT(quietPeak, 0.05f);
    EXPECT_FLOAT_EQ(quiet->GetMixer().LowestLimiterGain(), 1.0f) << "a single click is not touched";

    auto loud = OfflineEngine();
    // Layered in one instant (no instance cap on these): far louder than full scale before the limiter.
    std::vector<EventInstance> stings;
    for (int i = 0; i < 12; ++i) {
        stings.push_back(loud->CreateInstance(i % 2 ? "event:/UI/Win" : "event:/UI/Lose"));
        stings.back().Start();
    }
    const float burstPeak = Peak(RenderFor(*loud, 2.0));
    EXPECT_LE(burstPeak, Mixer::LIMITER_CEILING + 1e-6f);
    EXPECT_LT(loud->GetMixer().LowestLimiterGain(), 0.5f);
    // It recovers: a later quiet sound plays at its own level again.
    RenderFor(*loud, 2.0);
    EventInstance after = loud->CreateInstance("event:/UI/ButtonClick");
    after.Start();
    EXPECT_NEAR(Peak(RenderFor(*loud, 0.3)), quietPeak, quietPeak * 0.05f);
}
