// A minute of the concrete yard played with the rotate keys (the mixer pouring, both rivals walking,
// crates tumbling as the level turns) through the real game and the real mixer, captured offline:
// nothing may clip.
#include "support/GameHarness.h"

#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Infrastructure/Services/Sound/GameAudio.h"
#include "Code/Infrastructure/StateMachine/States/GameLoopState.h"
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
    ASSERT_TRUE(
        game.Until([&] { return game.InState<Tamblor::Code::Infrastructure::StateMachine::States::GameLoopState>(); }));
    engine::Node* mixerNode = nullptr;
    for (auto& n : game.world.ActiveScene().Find("Map/Props")->Children())
        if (n->GetComponent<Tamblor::Code::Runtime::Environment::Tools::ConcreteMixer>()) mixerNode = n.get();
    ASSERT_NE(mixerNode, nullptr);
    auto* mixer = mixerNode->GetComponent<Tamblor::Code::Runtime::Environment::Tools::ConcreteMixer>();

    audio.Engine().ClearCapture();
    audio.Engine().GetMixer().ResetLimiterStats();
    // Played with the rotate keys, over and back twice: the mixer pours while it is upside down, and
    // everything loose falls each way. A held key turns 5 degrees about every 9 frames.
    const struct {
        int from, frames;
        SDL_Scancode key;
    } holds[] = {{60, 340, SDL_SCANCODE_RIGHT},
                 {960, 340, SDL_SCANCODE_LEFT},
                 {1500, 250, SDL_SCANCODE_LEFT},
                 {2400, 250, SDL_SCANCODE_RIGHT},
                 {3000, 300, SDL_SCANCODE_RIGHT}};
    float lowestAngle = 360, highestAngle = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        for (auto& h : holds) {
            if (frame == h.from) game.Input().KeyDown(h.key);
            if (frame == h.from + h.frames) game.Input().KeyUp(h.key);
        }
        game.Frame();
        const float a = engine::WrapAngle360(mixerNode->Rotation());
        if (a > 1 && a < 359) {
            lowestAngle = std::min(lowestAngle, a);
            highestAngle = std::max(highestAngle, a);
        }
    }
    EXPECT_LT(lowestAngle, 200.0f) << "the keys turned the level over";
    EXPECT_GT(highestAngle, 160.0f);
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
