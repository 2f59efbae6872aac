/*
 * Loads WAV files into 16-bit clips at the mixer's rate and writes float samples back out as WAV.
 * Loading copies the samples straight over when the format already matches and otherwise runs them
 * through SDL's converter; both routes end in the same trimming copy.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace engine::audio {

// The upper clamp is one step below 1, because 1.0 * 32768 does not fit in int16_t. So 0.5 becomes
// 16384, 1.0 becomes 32767 and -1.0 becomes -32768.
int16_t AudioClip::FromFloat(float sample) {
    return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 32767.0f / 32768.0f) * 32768.0f));
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path, std::string& error) {
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &wavFormat, &buffer, &length)) {
        error = SDL_GetError();
        return nullptr;
    }
    const int outChannels = wavFormat.channels >= 2 ? 2 : 1;
    auto clip = std::make_shared<AudioClip>();
    clip->name = path;
    clip->channels = outChannels;
    auto keep = [&clip, outChannels](const Uint8* bytes, size_t count) {
        const auto* pcm = reinterpret_cast<const int16_t*>(bytes);
        // Drops a trailing partial frame so that left and right stay paired: 10 bytes of stereo
        // are 5 samples, of which 4 are kept.
        const size_t whole =
            count / sizeof(int16_t) / static_cast<size_t>(outChannels) * static_cast<size_t>(outChannels);
        clip->samples.assign(pcm, pcm + whole);
    };
    if (wavFormat.format == AUDIO_S16SYS && wavFormat.channels == outChannels && wavFormat.freq == SAMPLE_RATE) {
        keep(buffer, length); // already what the mixer reads
        SDL_FreeWAV(buffer);
        return clip;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_S16SYS, outChannels,
                          SAMPLE_RATE) < 0) {
        error = SDL_GetError();
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // The conversion works in place in a buffer len_mult times the input; it is filled, not cleared.
    std::unique_ptr<Uint8[]> work(
        new Uint8[static_cast<size_t>(length) * static_cast<size_t>(std::max(1, cvt.len_mult))]);
    std::memcpy(work.get(), buffer, length);
    // The input now lives in `work`, so SDL's buffer can go before the conversion, and the failure
    // path below has nothing left to free.
    SDL_FreeWAV(buffer);
    cvt.buf = work.get();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) < 0) {
        error = SDL_GetError();
        return nullptr;
    }
    keep(work.get(), static_cast<size_t>(cvt.len_cvt));
    return clip;
}

namespace {
// Writes the low byte first whatever the machine's byte order, as WAV requires.
void PutU32(std::FILE* f, uint32_t v) {
    unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                          static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    std::fwrite(b, 1, 4, f);
}
void PutU16(std::FILE* f, uint16_t v) {
    unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    std::fwrite(b, 1, 2, f);
}
} // namespace

bool WriteWav(const std::string& path, const float* samples, int64_t frames, int channels, int sampleRate,
              std::string& error) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot open " + path + " for writing";
        return false;
    }
    uint32_t dataBytes = static_cast<uint32_t>(frames * channels * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its own first 8 bytes: 100 stereo frames are 400 data bytes, giving
    // 436 here.
    PutU32(f, 36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    PutU32(f, 16);
    PutU16(f, 1);
    PutU16(f, static_cast<uint16_t>(channels));
    PutU32(f, static_cast<uint32_t>(sampleRate));
    PutU32(f, static_cast<uint32_t>(sampleRate * channels * 2));
    PutU16(f, static_cast<uint16_t>(channels * 2));
    PutU16(f, 16);
    std::fwrite("data", 1, 4, f);
    PutU32(f, dataBytes);
    std::vector<int16_t> block;
    block.reserve(4096);
    for (int64_t i = 0; i < frames * channels; ++i) {
        float s = std::clamp(samples[i], -1.0f, 1.0f);
        block.push_back(static_cast<int16_t>(s * 32767.0f));
        // Writes out in blocks of 4096 samples; the second condition flushes the shorter last
        // block.
        if (block.size() == 4096 || i + 1 == frames * channels) {
            for (int16_t v : block) PutU16(f, static_cast<uint16_t>(v));
            block.clear();
        }
    }
    bool ok = std::fflush(f) == 0;
    // fclose stands first so that the file is closed even when the flush failed.
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) error = "failed writing " + path;
    return ok;
}

} // namespace engine::audio
