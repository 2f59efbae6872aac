/*
 * Stores float samples as a 16-bit PCM WAV file, a 44-byte header followed by the samples in the
 * order given. The sizes come from the sample count, so the header is written once, up front. U32
 * and U16 emit the low byte first, giving little-endian fields on any host.
 */
#include "Dsp.h"

#include <cstdio>

namespace synth {

namespace {
void U32(std::FILE* f, uint32_t v) {
    for (int i = 0; i < 4; ++i) std::fputc(static_cast<int>((v >> (8 * i)) & 0xff), f);
}
void U16(std::FILE* f, uint32_t v) {
    for (int i = 0; i < 2; ++i) std::fputc(static_cast<int>((v >> (8 * i)) & 0xff), f);
}
} // namespace

bool WriteWav16(const std::string& path, const std::vector<float>& data, int channels) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    uint32_t bytes = static_cast<uint32_t>(data.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36.
    U32(f, 36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    U32(f, 16);
    U16(f, 1);
    U16(f, static_cast<uint32_t>(channels));
    U32(f, RATE);
    U32(f, static_cast<uint32_t>(RATE * channels * 2));
    U16(f, static_cast<uint32_t>(channels * 2));
    U16(f, 16);
    std::fwrite("data", 1, 4, f);
    U32(f, bytes);
    for (float v : data) {
        // TPDF-free rounding is fine here: the recipes stay well above the 16-bit noise floor.
        long s = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        U16(f, static_cast<uint32_t>(static_cast<int16_t>(s)) & 0xffffu);
    }
    bool ok = std::fclose(f) == 0;
    return ok;
}

} // namespace synth
