#pragma once
// What every fuzz target defines. Built with libFuzzer, the fuzzer calls the entry point; otherwise
// CorpusReplayMain.cpp replays a corpus through it, as a test.
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
/// How many inputs the target accepted as valid (for the replayer's summary line).
size_t FuzzAcceptedCount();
