#pragma once
// What every fuzz target defines. Built with libFuzzer, the fuzzer calls the entry point; otherwise
// CorpusReplayMain.cpp replays a corpus through it, as a test.
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
/// How many inputs the target accepted as valid (for the replayer's summary line).
size_t FuzzAcceptedCount();

/// Defines both entry points around a target's Feed(data, size) and the counter of inputs it accepted.
#define TAMBLOR_FUZZ_ENTRY(feed, counter)                                                                              \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {                                          \
        feed(data, size);                                                                                              \
        return 0;                                                                                                      \
    }                                                                                                                  \
    size_t FuzzAcceptedCount() { return counter; }
