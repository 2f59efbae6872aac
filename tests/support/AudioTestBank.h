#pragma once
#include "engine/audio/AudioEngine.h"

#include <string>

namespace audiotest {

inline std::string BankPath() { return std::string(TAMBLOR_CONTENT_DIR) + "/audio/bank.json"; }
inline std::string SoundDir() { return std::string(TAMBLOR_GENERATED_DIR) + "/audio"; }

/// The game's own bank, mixed into memory.
inline std::shared_ptr<engine::audio::AudioEngine> OfflineEngine() {
    return engine::audio::AudioEngine::Create({BankPath(), SoundDir(), engine::audio::OutputMode::Offline});
}

/// Runs the engine for `seconds` in 60 Hz frames and returns what it mixed meanwhile.
inline std::vector<float> RenderFor(engine::audio::AudioEngine& e, double seconds) {
    e.ClearCapture();
    for (int f = 0; f < static_cast<int>(seconds * 60 + 0.5); ++f) e.Update(1.0f / 60);
    return e.Captured();
}

} // namespace audiotest
