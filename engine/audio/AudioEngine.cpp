/*
 * Plays the sound bank's events through the mixer. CreateInstance stores an instance under a new
 * id and hands out a weak handle; Start gives each chosen sound a mixer voice, and Update then
 * moves the instance through its states, fades its layers and deletes it once it is both released
 * and stopped. Position, volume and fades all meet in ApplyGains, which sets the voices' gain and
 * pan. Without a device, Update also renders the mix itself, so that voices still advance and end.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

const char* ToString(PlaybackState state) {
    switch (state) {
    case PlaybackState::Playing:
        return "Playing";
    case PlaybackState::Sustaining:
        return "Sustaining";
    case PlaybackState::Stopped:
        return "Stopped";
    case PlaybackState::Starting:
        return "Starting";
    case PlaybackState::Stopping:
        return "Stopping";
    }
    // Reached only by a value outside the enum.
    return "?";
}

std::shared_ptr<AudioEngine> AudioEngine::Create(const Settings& settings) {
    SoundBank bank;
    bank.Load(settings.bankPath, settings.soundDir);
    return Create(std::move(bank), settings.output);
}

// The engine has to be owned by a shared_ptr, since the handles it gives out come from
// weak_from_this.
std::shared_ptr<AudioEngine> AudioEngine::Create(SoundBank bank, OutputMode output) {
    std::shared_ptr<AudioEngine> engine(new AudioEngine(std::move(bank), output));
    if (output == OutputMode::Auto) {
        std::string error;
        engine->_output = AudioOutput::OpenSdlMixer(engine->_mixer, error);
        if (!engine->_output) {
            Log::Warning("No audio device could be opened ({}); the game runs without sound", error);
            // From here on the engine acts as if silence had been asked for: Update still mixes to
            // pass the time, but keeps no capture.
            engine->_mode = OutputMode::Silent;
        }
    }
    return engine;
}

AudioEngine::AudioEngine(SoundBank bank, OutputMode mode) : _bank(std::move(bank)), _mode(mode) {
    const auto& parents = _bank.BusParents();
    _mixerBus.assign(parents.size(), 0);
    // Bus 0 maps to mixer bus 0. A parent must come before its children in the list, because its
    // mixer bus is looked up here as the child is added.
    for (size_t i = 1; i < parents.size(); ++i) _mixerBus[i] = _mixer.AddBus(_mixerBus[parents[i]]);
}

AudioEngine::~AudioEngine() {
    // The device thread reads the mixer; close it before the mixer goes.
    _output.reset();
}

std::string AudioEngine::DescribeOutput() const {
    if (_output) return _output->Describe();
    return _mode == OutputMode::Offline ? "offline" : "silent";
}

AudioBus AudioEngine::GetBus(const std::string& path) {
    int index = _bank.FindBus(path);
    if (index < 0) {
        // insert reports whether the key was new, so each missing path is logged once. The "bus "
        // prefix keeps it apart from event and parameter keys in the same set.
        if (_warned.insert("bus " + path).second)
            Log::Warning("Audio: the sound bank has no bus '{}'; its volume is ignored", path);
        // The handle still carries its path, but with bus -1 it ignores SetVolume and returns 0
        // from GetVolume.
        return AudioBus(weak_from_this(), -1, path);
    }
    return AudioBus(weak_from_this(), _mixerBus[index], path);
}

bool AudioBus::IsValid() const { return _mixerBus >= 0 && !_engine.expired(); }

void AudioBus::SetVolume(float volume) {
    if (auto e = _engine.lock(); e && _mixerBus >= 0) e->_mixer.SetBusVolume(_mixerBus, volume);
}

float AudioBus::GetVolume() const {
    if (auto e = _engine.lock(); e && _mixerBus >= 0) return e->_mixer.BusVolume(_mixerBus);
    return 0;
}

EventInstance AudioEngine::CreateInstance(const EventReference& event) {
    const EventDesc* desc = _bank.FindEvent(event.Path);
    if (!desc) {
        if (_warned.insert("event " + event.Path).second)
            Log::Warning("Audio: the sound bank has no event '{}'; it stays silent", event.Path);
        return {};
    }
    uint64_t id = _nextId++;
    Instance& inst = _instances[id];
    // The pointer is used for as long as the instance lives, so the bank's description must stay
    // where it is.
    inst.desc = desc;
    // Values are matched to the description's parameters by index, so both lists keep the same
    // order and length.
    for (auto& p : desc->parameters) inst.parameters.push_back(p.defaultValue);
    return EventInstance(weak_from_this(), id);
}

// Releasing right after the start leaves the clean-up to Update once the sound has stopped. If the
// instance limit refused the start, Release deletes it at once. An unknown event gives an empty
// handle, on which these calls do nothing.
void AudioEngine::PlayOneShot(const EventReference& event, Vec2 position) {
    EventInstance inst = CreateInstance(event);
    inst.SetPosition(position);
    inst.Start();
    inst.Release();
}

AudioEngine::Instance* AudioEngine::Find(uint64_t id) {
    auto it = _instances.find(id);
    return it == _instances.end() ? nullptr : &it->second;
}

// A xorshift generator: the state must not be zero, because zero only produces zero again.
uint32_t AudioEngine::NextRandom() {
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    return _random;
}

// A sound without a condition is always audible. Otherwise the parameter must lie within half a
// step of whenValue: for 2, a value of 1.6 or 2.4 matches but 2.5 does not. A condition on a
// parameter the event lacks keeps the sound silent.
bool AudioEngine::LayerAudible(const Instance& inst, const Layer& layer) const {
    const SoundEntry& e = *layer.entry;
    if (e.whenParameter.empty()) return true;
    for (size_t i = 0; i < inst.desc->parameters.size(); ++i)
        if (inst.desc->parameters[i].name == e.whenParameter) return std::fabs(inst.parameters[i] - e.whenValue) < 0.5f;
    return false;
}

// Must run after a change to the volume, position or fades for it to be heard. Bus volume is left
// out, as the mixer holds it.
void AudioEngine::ApplyGains(Instance& inst) {
    float gain = inst.desc->volume * inst.volume * inst.stopFade;
    float pan = 0;
    if (inst.desc->spatial && inst.hasPosition) {
        Vec2 d = inst.position - _listener;
        pan = std::clamp(d.x / PAN_DISTANCE, -1.0f, 1.0f) * MAX_PAN;
        float far = std::max(0.0f, d.Length() - FULL_VOLUME_DISTANCE);
        // Full volume holds up to FULL_VOLUME_DISTANCE. One ROLLOFF_DISTANCE beyond that the gain
        // is halved, and three beyond it is a quarter.
        gain /= 1.0f + far / ROLLOFF_DISTANCE;
    }
    for (Layer& l : inst.layers) {
        _mixer.SetGain(l.voice, gain * l.entry->volume * l.fade);
        _mixer.SetPan(l.voice, pan);
    }
}

void AudioEngine::StopVoices(Instance& inst) {
    for (Layer& l : inst.layers) _mixer.Stop(l.voice);
    inst.layers.clear();
}

// Counts the other instances of the same event that are starting or playing and still have layers.
// A limit of zero or less means no limit.
bool AudioEngine::AtInstanceLimit(const Instance& inst) const {
    const int limit = inst.desc->maxInstances;
    if (limit <= 0) return false;
    int sounding = 0;
    for (const auto& [otherId, other] : _instances)
        // Fading out is on its way out and makes room.
        if (&other != &inst && other.desc == inst.desc && !other.layers.empty() &&
            (other.state == PlaybackState::Starting || other.state == PlaybackState::Playing))
            ++sounding;
    return sounding >= limit;
}

void AudioEngine::Start(uint64_t id) {
    Instance* inst = Find(id);
    if (!inst || inst->released) return;
    // Starting an instance that is already sounding restarts it, so its old voices go first. This
    // also comes before the limit check, so a refused restart ends up silent.
    StopVoices(*inst);
    inst->stopFade = 1;
    // Twenty crates landing in one frame are one loud thud, not twenty layered ones.
    if (AtInstanceLimit(*inst)) {
        inst->state = PlaybackState::Stopped;
        return;
    }
    const auto& sounds = inst->desc->sounds;
    std::vector<const SoundEntry*> chosen;
    if (inst->desc->choose == ChooseMode::Random && !sounds.empty()) {
        chosen.push_back(&sounds[NextRandom() % sounds.size()]);
    } else {
        for (auto& s : sounds) chosen.push_back(&s);
    }
    for (const SoundEntry* s : chosen) {
        if (!s->clip) continue;
        Layer layer;
        layer.entry = s;
        // Layers whose condition is not met are started too, at fade 0. They run along with the
        // others and can be faded in later at the right place.
        layer.fade = LayerAudible(*inst, layer) ? 1.0f : 0.0f;
        VoiceParams vp;
        vp.clip = s->clip;
        vp.loop = inst->desc->loop;
        // The voice starts silent because its real gain is not worked out until ApplyGains below;
        // a device thread could otherwise play it at the wrong volume in between.
        vp.gain = 0;
        vp.bus = _mixerBus[inst->desc->bus];
        layer.voice = _mixer.Play(vp);
        inst->layers.push_back(layer);
    }
    ApplyGains(*inst);
    // Advance turns this into Playing once the mixer has played something.
    inst->state = PlaybackState::Starting;
}

void AudioEngine::Stop(uint64_t id, StopMode mode) {
    Instance* inst = Find(id);
    if (!inst || inst->state == PlaybackState::Stopped) return;
    // Only marks the instance; Advance does the fading. A sustaining instance has no layers left
    // to fade and stops at once, as does a fading one when Stop comes without AllowFadeout.
    if (mode == StopMode::AllowFadeout && inst->desc->fadeOut > 0 && !inst->layers.empty()) {
        inst->state = PlaybackState::Stopping;
        return;
    }
    StopVoices(*inst);
    inst->state = PlaybackState::Stopped;
}

// A released instance that still sounds stays in the map until Update finds it stopped. It can no
// longer be started.
void AudioEngine::Release(uint64_t id) {
    Instance* inst = Find(id);
    if (!inst) return;
    inst->released = true;
    if (inst->state == PlaybackState::Stopped) _instances.erase(id);
}

size_t AudioEngine::PlayingCount(const std::string& eventPath) const {
    size_t count = 0;
    for (const auto& [id, inst] : _instances)
        if (inst.desc && inst.desc->path == eventPath &&
            (inst.state == PlaybackState::Playing || inst.state == PlaybackState::Starting))
            ++count;
    return count;
}

PlaybackState AudioEngine::State(uint64_t id) const {
    auto it = _instances.find(id);
    // An instance that was already deleted reads as stopped, so an old handle can still be asked.
    return it == _instances.end() ? PlaybackState::Stopped : it->second.state;
}

bool AudioEngine::SetParameter(uint64_t id, const std::string& name, float value) {
    Instance* inst = Find(id);
    if (!inst) return false;
    const auto& params = inst->desc->parameters;
    for (size_t i = 0; i < params.size(); ++i) {
        if (params[i].name != name) continue;
        // A value outside the range is clamped, and NaN or infinity falls back to the default.
        // Gains are not touched here: the next Advance fades the layers towards their new
        // audibility.
        inst->parameters[i] =
            std::isfinite(value) ? std::clamp(value, params[i].min, params[i].max) : params[i].defaultValue;
        return true;
    }
    if (_warned.insert("param " + inst->desc->path + " " + name).second)
        Log::Warning("Audio: event '{}' has no parameter '{}'", inst->desc->path, name);
    return false;
}

float AudioEngine::GetParameter(uint64_t id, const std::string& name) const {
    auto it = _instances.find(id);
    if (it == _instances.end()) return 0;
    const auto& params = it->second.desc->parameters;
    for (size_t i = 0; i < params.size(); ++i)
        if (params[i].name == name) return it->second.parameters[i];
    return 0;
}

void AudioEngine::SetPosition(uint64_t id, Vec2 position) {
    if (Instance* inst = Find(id)) {
        inst->hasPosition = true;
        inst->position = position;
        ApplyGains(*inst);
    }
}

void AudioEngine::SetVolume(uint64_t id, float volume) {
    if (Instance* inst = Find(id)) {
        inst->volume = std::isfinite(volume) ? std::max(0.0f, volume) : 0.0f;
        ApplyGains(*inst);
    }
}

// Moves one instance forward by dt. It may end up Stopped, but deleting it is left to Update,
// which is iterating over the map.
void AudioEngine::Advance(Instance& inst, float dt) {
    if (inst.state == PlaybackState::Stopped || inst.state == PlaybackState::Sustaining) return;
    if (inst.state == PlaybackState::Starting) {
        bool heard = inst.layers.empty();
        // Waits for the first played frame, so Playing means the sound has really begun. An
        // inactive voice counts as heard, or a sound that ended already would hang in Starting.
        for (Layer& l : inst.layers)
            if (_mixer.FramesPlayed(l.voice) > 0 || !_mixer.IsActive(l.voice)) heard = true;
        if (!heard) return;
        inst.state = PlaybackState::Playing;
    }
    if (inst.state == PlaybackState::Stopping) {
        // Stop enters this state only with fadeOut above zero, so the division is valid. With a
        // fadeOut of 0.5 s and a dt of 0.1 s, each update takes off 0.2.
        inst.stopFade -= dt / inst.desc->fadeOut;
        if (inst.stopFade <= 0) {
            StopVoices(inst);
            inst.state = PlaybackState::Stopped;
            return;
        }
    }
    // Parameter-switched layers play in step and cross-fade, so a music section change keeps the beat.
    float step = inst.desc->crossfade > 0 ? dt / inst.desc->crossfade : 1.0f;
    for (Layer& l : inst.layers) {
        float target = LayerAudible(inst, l) ? 1.0f : 0.0f;
        l.fade = l.fade < target ? std::min(target, l.fade + step) : std::max(target, l.fade - step);
    }
    ApplyGains(inst);
    if (inst.desc->loop) return; // a loop with no sound still counts as playing, silently
    bool anyActive =
        std::any_of(inst.layers.begin(), inst.layers.end(), [&](const Layer& l) { return _mixer.IsActive(l.voice); });
    if (!anyActive) {
        inst.layers.clear();
        // A sustaining event waits here without voices until Stop is called. One that ran out
        // while fading goes to Stopped instead, since a stop was already asked for.
        inst.state = inst.desc->sustain && inst.state == PlaybackState::Playing ? PlaybackState::Sustaining
                                                                                : PlaybackState::Stopped;
    }
}

void AudioEngine::Update(float dt) {
    // Negating the comparison catches NaN as well. A zero dt still runs Advance below, so states
    // can change while time stands still.
    if (!(dt > 0) || !std::isfinite(dt)) dt = 0;
    if (!_output && dt > 0) {
        // Without a device, time still passes: mix what a device would have pulled.
        _frameDebt += static_cast<double>(dt) * AudioClip::SAMPLE_RATE;
        // Only whole frames can be mixed, so the fraction is carried over: 0.0625 s is 2756.25
        // frames, of which 2756 are mixed now and 0.25 waits. Dropping it would make the sound lag
        // behind game time.
        int frames = static_cast<int>(_frameDebt);
        _frameDebt -= frames;
        if (frames > 0) {
            _scratch.resize(static_cast<size_t>(frames) * Mixer::CHANNELS);
            _mixer.Render(_scratch.data(), frames);
            if (_mode == OutputMode::Offline) _capture.insert(_capture.end(), _scratch.begin(), _scratch.end());
        }
    }
    for (auto it = _instances.begin(); it != _instances.end();) {
        Advance(it->second, dt);
        if (it->second.released && it->second.state == PlaybackState::Stopped)
            it = _instances.erase(it);
        else
            ++it;
    }
}

// Only Offline mode fills the capture; in the other modes the file has a header and no samples.
bool AudioEngine::WriteCapture(const std::string& path, std::string& error) const {
    return WriteWav(path, _capture.data(), static_cast<int64_t>(_capture.size() / Mixer::CHANNELS), Mixer::CHANNELS,
                    AudioClip::SAMPLE_RATE, error);
}

// EventInstance forwards to its engine while both live.
bool EventInstance::IsValid() const {
    auto e = _engine.lock();
    return e && e->IsLive(_id);
}
void EventInstance::Start() const {
    if (auto e = _engine.lock()) e->Start(_id);
}
void EventInstance::Stop(StopMode mode) const {
    if (auto e = _engine.lock()) e->Stop(_id, mode);
}
void EventInstance::Release() const {
    if (auto e = _engine.lock()) e->Release(_id);
}
PlaybackState EventInstance::GetPlaybackState() const {
    // Locking keeps the engine alive for the length of the call. An empty handle, or one that
    // outlived its engine, reports Stopped.
    auto e = _engine.lock();
    return e ? e->State(_id) : PlaybackState::Stopped;
}
bool EventInstance::SetParameter(const std::string& name, float value) const {
    auto e = _engine.lock();
    return e && e->SetParameter(_id, name, value);
}
float EventInstance::GetParameter(const std::string& name) const {
    auto e = _engine.lock();
    return e ? e->GetParameter(_id, name) : 0.0f;
}
void EventInstance::SetPosition(Vec2 position) const {
    if (auto e = _engine.lock()) e->SetPosition(_id, position);
}
void EventInstance::SetVolume(float volume) const {
    if (auto e = _engine.lock()) e->SetVolume(_id, volume);
}

} // namespace engine::audio
