// A minute of the concrete yard (the mixer pouring, both rivals walking, crates tumbling as the level
// turns) through the real game and the real mixer, captured offline: nothing may clip.
#include "support/GameHarness.h"

#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Infrastructure/Services/Sound/GameAudio.h"
#include "Code/Infrastructure/StateMachine/States/GameLoopState.h"
#include "Code/Runtime/Environment/MapRotator.h"
#include "Code/Runtime/Environment/Tools/ConcreteMixer.h"

#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <cmath>

using testing_support::GameHarness;
namespace Services = Tamblor::Code::Infrastructure::Services;

TEST(ConcreteYardSound, AMinuteOfPouringWalkingAndTumblingNeverReachesFullScale) {
    GameHarness game;
    auto& audio = Services::Sound::GameAudio::Install(game.world, engine::audio::OutputMode::Offline);
    ASSERT_TRUE(game.Start());
    game.Frame();
    game.Game().StartLevel("ConcreteYard");
    ASSERT_TRUE(game.Until([&] { return game.InState<Tamblor::Code::Infrastructure::StateMachine::States::GameLoopState>(); }));
    auto* rotator = game.Resolve<Services::SceneContext::ISceneContextService>().MapRotator();
    ASSERT_NE(rotator, nullptr);
    engine::Node* mixerNode = nullptr;
    for (auto& n : game.world.ActiveScene().Find("Map/Props")->Children())
        if (n->GetComponent<Tamblor::Code::Runtime::Environment::Tools::ConcreteMixer>()) mixerNode = n.get();
    ASSERT_NE(mixerNode, nullptr);
    auto* mixer = mixerNode->GetComponent<Tamblor::Code::Runtime::Environment::Tools::ConcreteMixer>();

    audio.Engine().ClearCapture();
    audio.Engine().GetMixer().ResetLimiterStats();
    // Over and back twice: the mixer pours while it is upside down, everything loose falls each way.
    const struct {
        float at, angle;
    } turns[] = {{1, 180}, {16, 0}, {24, 135}, {40, 0}, {48, 200}};
    float t = 0;
    size_t next = 0;
    for (int frame = 0; frame < 60 * 60; ++frame, t += GameHarness::FRAME) {
        if (next < std::size(turns) && t >= turns[next].at) {
            rotator->RotateToAngle({0, 0, turns[next].angle}, 36);
            ++next;
        }
        game.Frame();
    }
    EXPECT_GT(mixer->SpawnedConcreteLumpCount(), 40) << "the mixer poured";

    const std::vector<float>& mix = audio.Engine().Captured();
    ASSERT_GT(mix.size(), 2u * 44100 * 59) << "a minute of stereo";
    float peak = 0;
    double energy = 0;
    for (float s : mix) {
        peak = std::max(peak, std::fabs(s));
        energy += static_cast<double>(s) * s;
    }
    const double rms = std::sqrt(energy / static_cast<double>(mix.size()));
    RecordProperty("peak", std::to_string(peak));
    RecordProperty("rms", std::to_string(rms));
    const float limiter = audio.Engine().GetMixer().LowestLimiterGain();
    std::printf("concrete yard, 60 s: peak %.4f (%.2f dBFS), rms %.4f, deepest limiting %.2f dB\n", peak,
                20 * std::log10(peak), rms, 20 * std::log10(limiter));
    EXPECT_LT(peak, 1.0f) << "a sample at or above full scale";
    // The mix itself leaves headroom; the master limiter only trims the odd burst.
    EXPECT_GT(limiter, 0.5f) << "the limiter had to cut more than 6 dB";
    EXPECT_GT(peak, 0.05f) << "the level is heard at all";
}
