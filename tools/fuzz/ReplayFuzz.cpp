// Fuzz target of the input recording reader (--replay): whatever the file holds, reading it must not
// crash, and a recording it accepts is fed frame by frame into a running input system.
#include "FuzzTarget.h"
#include "engine/assets/DataErrors.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputRecording.h"
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

size_t acceptedCount = 0;
/// Frames played at most per input, so a recording that waits for frame 10^15 stays quick.
constexpr uint64_t MAX_FRAMES = 64;

void Feed(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet;
    engine::assets::DataErrors errors;
    auto events = engine::input::InputRecordingFormat::Parse(
        std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.jsonl", errors);
    if (events) {
        ++acceptedCount;
        engine::World world;
        auto& input = world.AddSystem<engine::input::InputSystem>(engine::SystemOrder::Input);
        const uint64_t last = events->empty() ? 0 : events->back().frame;
        world.AddSystem<engine::input::InputReplay>(engine::input::InputReplay::ORDER, input, std::move(*events));
        for (uint64_t f = 0; f <= std::min(last, MAX_FRAMES); ++f) world.Tick(1.0f / 60.0f);
    }
    quiet.Clear();
}

} // namespace

TAMBLOR_FUZZ_ENTRY(Feed, acceptedCount)
