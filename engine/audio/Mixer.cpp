/*
 * Mixes clips into stereo float: control calls change voice and bus records under one mutex, and
 * Render holds the same mutex while it mixes a whole buffer. Render multiplies bus volumes down
 * the tree, then goes block by block: TargetGains gives each voice its goal, MixVoice adds the
 * samples while ramping there, and Limit scales the finished sum. Ids carry a slot and a
 * generation, so calls for a voice that has ended do nothing. The mutex is not recursive, so
 * methods that lock it must not call each other.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

namespace {
// The slot sits in the low 32 bits and the generation in the high 32: slot 3 at generation 2 is
// 0x200000003.
constexpr uint32_t SlotOf(Mixer::VoiceId id) { return static_cast<uint32_t>(id & 0xffffffffu); }
constexpr uint32_t GenerationOf(Mixer::VoiceId id) { return static_cast<uint32_t>(id >> 32); }
} // namespace

// The root bus takes index 0; its parent -1 ends the walk up the tree.
Mixer::Mixer() {
    _busParent.push_back(-1);
    _busVolume.push_back(1.0f);
}

int Mixer::AddBus(int parent) {
    std::lock_guard lock(_mutex);
    // Only an existing bus can be a parent, so a parent's index is below its child's, which
    // Render's single pass relies on.
    if (parent < 0 || parent >= static_cast<int>(_busParent.size())) parent = 0;
    _busParent.push_back(parent);
    _busVolume.push_back(1.0f);
    return static_cast<int>(_busParent.size()) - 1;
}

void Mixer::SetBusVolume(int bus, float volume) {
    std::lock_guard lock(_mutex);
    if (bus < 0 || bus >= static_cast<int>(_busVolume.size())) return;
    // There is no upper bound: a volume above 1 amplifies and the limiter deals with the sum.
    _busVolume[bus] = std::isfinite(volume) ? std::max(0.0f, volume) : 0.0f;
}

float Mixer::BusVolume(int bus) const {
    std::lock_guard lock(_mutex);
    return (bus >= 0 && bus < static_cast<int>(_busVolume.size())) ? _busVolume[bus] : 0.0f;
}

float Mixer::EffectiveBusVolume(int bus) const {
    std::lock_guard lock(_mutex);
    float v = 1;
    for (int b = bus; b >= 0 && b < static_cast<int>(_busVolume.size()); b = _busParent[b]) v *= _busVolume[b];
    return v;
}

// The caller holds the mutex and drops the pointer before releasing it, since Play may grow the
// vector and move the voices.
Mixer::Voice* Mixer::Find(VoiceId id) {
    uint32_t slot = SlotOf(id);
    if (slot >= _voices.size()) return nullptr;
    Voice& v = _voices[slot];
    return (v.state != VoiceState::Free && v.generation == GenerationOf(id)) ? &v : nullptr;
}

const Mixer::Voice* Mixer::Find(VoiceId id) const { return const_cast<Mixer*>(this)->Find(id); }

Mixer::VoiceId Mixer::Play(const VoiceParams& params) {
    std::lock_guard lock(_mutex);
    size_t slot = 0;
    while (slot < _voices.size() && _voices[slot].state != VoiceState::Free) ++slot;
    if (slot == _voices.size()) _voices.emplace_back();
    Voice& v = _voices[slot];
    // Raised on each reuse, so ids given out for the slot's earlier voice stop matching. A new
    // slot holds 1, so its first id has generation 2.
    uint32_t generation = v.generation + 1;
    v = Voice{};
    v.generation = generation;
    v.params = params;
    if (v.params.bus < 0 || v.params.bus >= static_cast<int>(_busVolume.size())) v.params.bus = 0;
    // Without frames the slot stays free and the returned id finds nothing. MixVoice needs this: a
    // looping clip of length 0 would never finish its block.
    v.state = (params.clip && params.clip->Frames() > 0) ? VoiceState::Playing : VoiceState::Free;
    return (static_cast<VoiceId>(generation) << 32) | slot;
}

void Mixer::SetGain(VoiceId id, float gain) {
    std::lock_guard lock(_mutex);
    if (Voice* v = Find(id)) v->params.gain = std::isfinite(gain) ? std::max(0.0f, gain) : 0.0f;
}

void Mixer::SetPan(VoiceId id, float pan) {
    std::lock_guard lock(_mutex);
    if (Voice* v = Find(id)) v->params.pan = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
}

void Mixer::Stop(VoiceId id) {
    std::lock_guard lock(_mutex);
    if (Voice* v = Find(id)) {
        // A voice that never sounded has nothing to fade.
        v->state = v->primed ? VoiceState::Stopping : VoiceState::Free;
    }
}

bool Mixer::IsActive(VoiceId id) const {
    std::lock_guard lock(_mutex);
    const Voice* v = Find(id);
    return v && v->state == VoiceState::Playing;
}

// Reads 0 again once the voice is freed, so a finished one-shot does not report its length.
int64_t Mixer::FramesPlayed(VoiceId id) const {
    std::lock_guard lock(_mutex);
    const Voice* v = Find(id);
    return v ? v->played : 0;
}

int Mixer::ActiveVoiceCount() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(
        std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.state == VoiceState::Playing; }));
}

void Mixer::TargetGains(const Voice& v, const std::vector<float>& busGains, float& left, float& right) const {
    float g = v.params.gain * busGains[v.params.bus];
    float pan = v.params.pan;
    if (v.params.clip->channels == 1) {
        // Constant power, normalised so the centre plays at full gain in both ears.
        float angle = (pan + 1.0f) * 0.25f * 3.14159265f;
        // The near ear is capped at full gain and only the far one falls: pan 0.5 gives an angle
        // of 67.5 degrees, left about 0.54 and right 1.
        left = g * std::min(1.0f, std::cos(angle) * 1.41421356f);
        right = g * std::min(1.0f, std::sin(angle) * 1.41421356f);
    } else {
        // Left and right stay apart in a stereo clip; pan 0.5 gives left 0.5 and right 1.
        left = g * std::min(1.0f, 1.0f - pan);
        right = g * std::min(1.0f, 1.0f + pan);
    }
    if (v.state == VoiceState::Stopping) left = right = 0;
}

void Mixer::MixVoice(Voice& v, float* out, int frames, float targetLeft, float targetRight) {
    const AudioClip& clip = *v.params.clip;
    const int64_t length = clip.Frames();
    const int16_t* data = clip.samples.data();
    const bool stereo = clip.channels == 2;
    float l = v.curLeft, r = v.curRight;
    // Divided by the frames of this call, so a short last block still arrives at its target: 1 to
    // 0 over 256 frames is -1/256 a frame.
    const float dl = (targetLeft - l) / frames, dr = (targetRight - r) / frames;
    const bool silent = l == 0 && r == 0 && targetLeft == 0 && targetRight == 0;
    int done = 0;
    while (done < frames) {
        // A run ends at the block's or the clip's end, whichever comes first; a looping clip
        // shorter than the block takes several runs.
        int64_t run = std::min<int64_t>(frames - done, length - v.position);
        if (!silent) {
            const int16_t* src = data + v.position * clip.channels;
            float* dst = out + done * CHANNELS;
            for (int64_t i = 0; i < run; ++i) {
                l += dl;
                r += dr;
                const float sl = (stereo ? src[2 * i] : src[i]) * AudioClip::PCM_SCALE;
                const float sr = stereo ? src[2 * i + 1] * AudioClip::PCM_SCALE : sl;
                dst[2 * i] += sl * l;
                dst[2 * i + 1] += sr * r;
            }
        } else {
            // A silent voice skips the sample work but still moves on, so it is in the right place
            // when turned up.
            l += dl * run;
            r += dr * run;
        }
        done += static_cast<int>(run);
        v.position += run;
        v.played += run;
        if (v.position >= length) {
            if (v.params.loop) {
                v.position = 0;
            } else {
                v.state = VoiceState::Free;
                break;
            }
        }
    }
    // Set exactly, so rounding in the ramp does not carry into the next block.
    v.curLeft = targetLeft;
    v.curRight = targetRight;
}

void Mixer::Render(float* out, int frames) {
    // MixVoice adds to the buffer, so it has to start at zero.
    std::fill(out, out + static_cast<size_t>(frames) * CHANNELS, 0.0f);
    std::lock_guard lock(_mutex);
    _busScratch.resize(_busVolume.size());
    for (size_t b = 0; b < _busVolume.size(); ++b) {
        // Parents always come before their children, so one pass is enough.
        int parent = _busParent[b];
        _busScratch[b] = _busVolume[b] * (parent >= 0 ? _busScratch[parent] : 1.0f);
    }
    for (int start = 0; start < frames; start += BLOCK) {
        int n = std::min(BLOCK, frames - start);
        float* block = out + static_cast<size_t>(start) * CHANNELS;
        for (Voice& v : _voices) {
            if (v.state == VoiceState::Free) continue;
            float tl, tr;
            TargetGains(v, _busScratch, tl, tr);
            if (!v.primed) {
                v.curLeft = tl;
                v.curRight = tr;
                v.primed = true;
            }
            bool stopping = v.state == VoiceState::Stopping;
            MixVoice(v, block, n, tl, tr);
            // The fade is over after this block even if the clip has more to play.
            if (stopping) v.state = VoiceState::Free;
        }
    }
    Limit(out, frames);
}

void Mixer::Limit(float* out, int frames) {
    // Instant attack, exponential release: no sample leaves above the ceiling, and a lone peak costs
    // a short dip rather than a hard clip.
    constexpr float RELEASE_PER_FRAME = 1.0f / (LIMITER_RELEASE * AudioClip::SAMPLE_RATE);
    for (int f = 0; f < frames; ++f) {
        float* frame = out + static_cast<size_t>(f) * CHANNELS;
        float peak = 0;
        for (int c = 0; c < CHANNELS; ++c) {
            // An infinite sample would drive the limiter gain to 0 and leave as NaN, infinity
            // times zero.
            if (!std::isfinite(frame[c])) frame[c] = 0;
            peak = std::max(peak, std::fabs(frame[c]));
        }
        _limiterGain += (1.0f - _limiterGain) * RELEASE_PER_FRAME;
        // Checked after the recovery step, so the gain just raised cannot lift this frame over the
        // ceiling: a peak of 1.96 brings it to 0.5. The gain carries over to the next Render call.
        if (peak * _limiterGain > LIMITER_CEILING) _limiterGain = LIMITER_CEILING / peak;
        _lowestLimiterGain = std::min(_lowestLimiterGain, _limiterGain);
        for (int c = 0; c < CHANNELS; ++c) frame[c] *= _limiterGain;
    }
}

float Mixer::LowestLimiterGain() const {
    std::lock_guard lock(_mutex);
    return _lowestLimiterGain;
}

void Mixer::ResetLimiterStats() {
    std::lock_guard lock(_mutex);
    _lowestLimiterGain = 1;
}

} // namespace engine::audio
