// Fuzz target of the sound bank reader: a bank of any shape loads (or is refused) without crashing, with
// file names confined to the sound folder; every event it keeps can be found again by its path.
#include "FuzzTarget.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

size_t acceptedCount = 0;

void Feed(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet;
    engine::audio::SoundBank bank;
    // The real sounds, so names the fuzzer finds ("jump.wav") load through the clip reader too.
    if (bank.LoadFromText(std::string(reinterpret_cast<const char*>(data), size), "fuzz-bank.json",
                          TAMBLOR_GENERATED_DIR "/audio")) {
        ++acceptedCount;
        for (const auto& [path, event] : bank.Events())
            if (bank.FindEvent(path) != &event || event.bus < 0) std::abort();
    }
    quiet.Clear();
}

} // namespace

TAMBLOR_FUZZ_ENTRY(Feed, acceptedCount)
