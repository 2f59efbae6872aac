// Fuzz target of the saved progress reader: whatever text is stored under "PlayerProgress", loading
// must not crash, and a record it accepts must write back to text that reads into the same record.
// With clang and -DTAMBLOR_LIBFUZZER=ON it is a libFuzzer binary; otherwise main() replays a corpus.
#include "FuzzTarget.h"
#include "Code/Extensions/Utils.h"
#include "Code/Infrastructure/Services/SaveLoadService/PlayerProgress.h"
#include "Code/Infrastructure/Services/SaveLoadService/PersistentProgressService.h"
#include "Code/Infrastructure/Services/SaveLoadService/SaveLoadService.h"

#include "engine/core/Log.h"
#include "engine/platform/MemoryPreferenceStore.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace Tamblor::Code::Infrastructure::Services::SaveLoadService;
using Tamblor::Code::Extensions::Utils;

size_t acceptedCount = 0;

void Feed(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet; // every damaged input is logged; keep the output readable
    engine::platform::MemoryPreferenceStore store;
    store.Set(SaveLoadService::PROGRESS_KEY, std::string(reinterpret_cast<const char*>(data), size));
    PersistentProgressService progress;
    SaveLoadService saveLoad(progress, store);
    const auto loaded = saveLoad.LoadProgress();
    if (loaded) {
        ++acceptedCount;
        const std::string written = Utils::ToJson(*loaded);
        const auto again = Utils::ToDeserialized<PlayerProgress>(written);
        if (!again || Utils::ToJson(*again) != written) {
            std::fprintf(stderr, "record does not round-trip: %s\n", written.c_str());
            std::abort();
        }
    }
    quiet.Clear();
}

} // namespace

TAMBLOR_FUZZ_ENTRY(Feed, acceptedCount)
