// Fuzz target of the level results reader: whatever text is stored under "LevelResults", reading it
// must not crash, a later win must still be recorded, and what is saved must read back the same.
// With clang and -DTAMBLOR_LIBFUZZER=ON it is a libFuzzer binary; otherwise main() replays a corpus.
#include "FuzzTarget.h"
#include "Code/Infrastructure/Services/LevelResults/LevelResultsService.h"

#include "engine/core/Log.h"
#include "engine/platform/MemoryPreferenceStore.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace Tamblor::Code::Infrastructure::Services::LevelResults;
using Tamblor::Code::Infrastructure::Data::SceneID;

size_t acceptedCount = 0;

void Feed(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet; // every damaged input is logged; keep the output readable
    engine::platform::MemoryPreferenceStore store;
    const std::string text(reinterpret_cast<const char*>(data), size);
    store.Set(LevelResultsService::RESULTS_KEY, text);
    LevelResultsService results(store);
    const LevelResult before = results.Result(SceneID::Level05);
    if (!store.Has(LevelResultsService::UNREADABLE_KEY)) ++acceptedCount;
    results.RecordLevelResult(SceneID::Level05, 2);
    const LevelResult after = LevelResultsService(store).Result(SceneID::Level05);
    if (!after.Won || after.BestStars != std::max(2, before.BestStars)) {
        std::fprintf(stderr, "a win after reading this text was not kept\n");
        std::abort();
    }
    if (store.Has(LevelResultsService::UNREADABLE_KEY) &&
        store.GetOr(LevelResultsService::UNREADABLE_KEY, "") != text) {
        std::fprintf(stderr, "the unreadable text was not kept as it was\n");
        std::abort();
    }
    quiet.Clear();
}

} // namespace

TAMBLOR_FUZZ_ENTRY(Feed, acceptedCount)
