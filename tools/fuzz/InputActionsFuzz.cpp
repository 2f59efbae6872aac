// Fuzz target of the input action definition reader. With clang and -DTAMBLOR_LIBFUZZER=ON it is a
// libFuzzer binary; otherwise main() replays the files and folders given on the command line.
#include "FuzzTarget.h"
#include "engine/core/Log.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputErrors.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SyntheticInput.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

size_t parsedCount = 0;

void Feed(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet; // unknown controls are logged; keep the fuzzer's output readable
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::input::InputSystem system;
    engine::assets::DataErrors errors;
    if (auto asset = engine::input::InputActionAsset::FromJson(system, text, "fuzz.json", errors)) {
        ++parsedCount;
        asset->Enable();
        engine::input::SyntheticInput synth(system);
        synth.KeyDown(SDL_SCANCODE_W);
        synth.KeyDown(SDL_SCANCODE_D);
        synth.TouchDown(1, {10, 20});
        synth.GamepadStick(0, 0, {0.5f, -0.5f});
        system.ProcessQueued();
        for (auto* action : *asset) (void)action->ReadValue<engine::Vec2>();
        asset->Disable();
    }
    quiet.Clear();
}

} // namespace

TAMBLOR_FUZZ_ENTRY(Feed, parsedCount)
