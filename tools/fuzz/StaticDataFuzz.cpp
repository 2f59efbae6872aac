// Fuzz target of the static data reader: an asset of any shape gives a record (defaults where it cannot
// be used) without crashing, and every problem names the file.
#include "FuzzTarget.h"
#include "Code/Infrastructure/StaticData/GameStaticDataReader.h"

#include "engine/assets/DataErrors.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

size_t cleanCount = 0;

void Feed(const uint8_t* data, size_t size) {
    engine::assets::DataErrors errors;
    const auto record = Tamblor::Code::Infrastructure::StaticData::GameStaticDataReader::Read(
        std::string_view(reinterpret_cast<const char*>(data), size), "fuzz-static.json", errors);
    for (const auto& e : errors.All())
        if (e.file != "fuzz-static.json") std::abort();
    if (errors.Empty()) ++cleanCount;
    (void)record.Windows().size();
}

} // namespace

TAMBLOR_FUZZ_ENTRY(Feed, cleanCount)
