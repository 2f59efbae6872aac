// Fuzz target of the blueprint writer (the level author's tool): a map of any shape is refused with a
// reason or rewritten, and a rewritten map is JSON again that the writer accepts a second time.
#include "FuzzTarget.h"
#include "Code/Infrastructure/Saving/BlueprintObjectsWriter/BlueprintMapWriter.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

size_t writtenCount = 0;

void Feed(const uint8_t* data, size_t size) {
    using Tamblor::Code::Infrastructure::Saving::BlueprintObjectsWriter::WriteBlueprint;
    const auto first = WriteBlueprint(std::string(reinterpret_cast<const char*>(data), size), "fuzz.tmj");
    if (!first.ok) {
        if (first.error.rfind("fuzz.tmj: ", 0) != 0) std::abort(); // every refusal names the file
        return;
    }
    ++writtenCount;
    const auto second = WriteBlueprint(first.mapText, "fuzz.tmj");
    if (!second.ok || second.positionsWritten != first.positionsWritten) std::abort();
}

} // namespace

TAMBLOR_FUZZ_ENTRY(Feed, writtenCount)
