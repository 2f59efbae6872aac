// Cost of mixing: CPU time per second of audio with many voices playing at once, for the mixer core
// alone and for the whole engine (instances, spatial panning, state updates) on the game's sounds.
#include "engine/audio/AudioEngine.h"
#include "engine/audio/Mixer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

using namespace engine::audio;

namespace {

std::shared_ptr<AudioClip> Tone(int channels, float hz) {
    auto clip = std::make_shared<AudioClip>();
    clip->channels = channels;
    for (int i = 0; i < AudioClip::SAMPLE_RATE; ++i)
        for (int c = 0; c < channels; ++c)
            clip->samples.push_back(
                AudioClip::FromFloat(0.1f * std::sin(6.2831853f * hz * i / AudioClip::SAMPLE_RATE)));
    return clip;
}

// One iteration mixes one second of audio in device-sized buffers of 1024 frames, so the time per
// iteration is the CPU cost of one second of sound.
void BM_Mixer(benchmark::State& state) {
    const int voices = static_cast<int>(state.range(0));
    Mixer mixer;
    int music = mixer.AddBus(0), sfx = mixer.AddBus(0);
    for (int v = 0; v < voices; ++v)
        mixer.Play({Tone(v % 4 == 0 ? 2 : 1, 200.0f + 37 * v), true, 0.5f, (v % 9 - 4) / 4.0f, v % 2 ? music : sfx});
    std::vector<float> buffer(1024 * Mixer::CHANNELS);
    int block = 0;
    for (auto _ : state) {
        for (int frames = 0; frames < AudioClip::SAMPLE_RATE; frames += 1024) {
            // moving gains and pans every buffer, as spatial sounds and fades do
            mixer.SetBusVolume(music, 0.5f + 0.5f * ((++block) % 2));
            mixer.Render(buffer.data(), 1024);
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["realtime_x"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Mixer)->Arg(1)->Arg(8)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);

// The game's bank offline, 32 looping events with positions, updated at 60 frames per second; one
// iteration is one second.
void BM_Engine32GameLoops(benchmark::State& state) {
    auto engine = AudioEngine::Create({std::string(TAMBLOR_CONTENT_DIR) + "/audio/bank.json",
                                       std::string(TAMBLOR_GENERATED_DIR) + "/audio", OutputMode::Silent});
    const char* loops[] = {
        "event:/Player/Footsteps", "event:/Objects/CrateFalling", "event:/Player/Push",    "event:/Enemy/Footsteps",
        "event:/Goose/Scream",     "event:/Level/Rotation",       "event:/Ambience/Level", "event:/Music/Game"};
    std::vector<EventInstance> instances;
    for (int v = 0; instances.size() < 32; ++v) {
        EventInstance i = engine->CreateInstance(loops[v % 8]);
        i.SetPosition({static_cast<float>(v % 11 - 5) * 3, 0});
        i.Start();
        instances.push_back(i);
    }
    float t = 0;
    for (auto _ : state) {
        for (int f = 0; f < 60; ++f) {
            t += 1.0f / 60;
            engine->SetListenerPosition({std::sin(t) * 5, 0});
            engine->Update(1.0f / 60);
        }
    }
    state.counters["voices"] = engine->GetMixer().ActiveVoiceCount();
}
BENCHMARK(BM_Engine32GameLoops)->Unit(benchmark::kMillisecond);

} // namespace
