/*
 * Connects game code to the world's audio engine, which is looked up at each use instead of being
 * stored. Created instances, prepared emitters and level emitters are kept in separate lists, so
 * clean-up can reach all three while pausing and resuming touch level emitters only. Emitters are
 * held by handles, and those destroyed with their nodes are skipped. A volume change goes to its
 * bus, then to the player's settings, then to the save. Init fetches the buses, so it must run
 * before volume changes can be heard.
 */
#include "Code/Infrastructure/Services/Sound/SoundService.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace Tamblor::Code::Infrastructure::Services::Sound {

using engine::Log;
using engine::audio::AudioEmitter;
using engine::audio::EventInstance;
using engine::audio::EventReference;
using engine::audio::PlaybackState;
using engine::audio::StopMode;

void SoundService::Construct(SaveLoadService::IPersistentProgressService& progressService,
                             SaveLoadService::ISaveLoadService& saveLoadService) {
    _progressService = &progressService;
    _saveLoadService = &saveLoadService;
}

engine::audio::AudioEngine* SoundService::Engine() const {
    auto* system = GetWorld().GetSystem<engine::audio::AudioSystem>();
    // This runs for every sound request, so the warning is given once instead of flooding the log.
    if (!system && !_warnedNoEngine) {
        Log::Warning("SoundService: the world has no audio system; sounds are silent");
        const_cast<SoundService*>(this)->_warnedNoEngine = true;
    }
    return system ? &system->Engine() : nullptr;
}

// Null until a progress record exists; callers then use default settings or skip saving.
Saving::PlayerSettings* SoundService::Settings() const {
    auto* progress = _progressService ? _progressService->Progress() : nullptr;
    return progress ? &progress->PlayerSettings : nullptr;
}

void SoundService::Init() {
    _eventInstances.clear();
    _eventEmitters.clear();
    _gameLevelEmitters.clear();
    if (auto* engine = Engine()) {
        _masterBus = engine->GetBus("bus:/");
        _musicBus = engine->GetBus("bus:/Music_Channel");
        _ambientBus = engine->GetBus("bus:/Ambient_Channel");
        _soundFXBus = engine->GetBus("bus:/Sound_FX_Channel");
    }
    // A copy, because each UpdateVolume below writes back into the settings and saves them.
    // Without a progress record the default volumes are still applied to the buses.
    Saving::PlayerSettings saved = Settings() ? *Settings() : Saving::PlayerSettings{};
    UpdateVolume(VolumeType::Master, saved.soundVolume);
    UpdateVolume(VolumeType::Music_Channel, saved.musicVolume);
    UpdateVolume(VolumeType::Ambience, saved.ambienceVolume);
    UpdateVolume(VolumeType::SFX, saved.sfxVolume);
}

void SoundService::EnsureLoop(EventInstance& current, const EventReference& reference) {
    // A loop that was started this frame has not been heard yet but is on its way: starting counts
    // as running, or two loads in one frame would stack two copies.
    PlaybackState state = current.GetPlaybackState();
    if (state == PlaybackState::Playing || state == PlaybackState::Starting) return;
    // The replaced instance stays in the recorded list until it is no longer valid or CleanUp
    // runs.
    current = CreateInstance(reference);
    current.Start();
}

void SoundService::InitializeAmbience(const EventReference& reference) { EnsureLoop(_ambienceInstance, reference); }

void SoundService::InitializeMusic(const EventReference& reference) { EnsureLoop(_musicInstance, reference); }

void SoundService::SetAmbienceParameter(const std::string& parameterName, float value) {
    _ambienceInstance.SetParameter(parameterName, value);
}

void SoundService::SetMusicParameter(const std::string& parameterName, float value) {
    _musicInstance.SetParameter(parameterName, value);
}

// The parameter is a float, so the enumeration's numbers are sent as they are: SecondArea sets
// "area" to 1.0.
void SoundService::SetMusicArea(MusicArea area) { SetMusicParameter("area", static_cast<float>(area)); }

void SoundService::PlayOneShot(const EventReference& reference, engine::Vec2 position) {
    if (auto* engine = Engine()) engine->PlayOneShot(reference, position);
}

EventInstance SoundService::CreateInstance(const EventReference& reference) {
    auto* engine = Engine();
    if (!engine) return {};
    // Instances their owners have already released and that have ended need no cleaning up.
    std::erase_if(_eventInstances, [](const EventInstance& i) { return !i.IsValid(); });
    EventInstance instance = engine->CreateInstance(reference);
    // The recorded copy and the returned one stand for the same instance, which lets CleanUp stop
    // a sound its owner still holds.
    _eventInstances.push_back(instance);
    return instance;
}

AudioEmitter* SoundService::InitializeEventEmitter(const EventReference& reference, engine::Node& node) {
    auto* emitter = node.GetComponent<AudioEmitter>();
    if (!emitter) {
        Log::Warning("SoundService: node {} has no AudioEmitter for {}; one was added", node.Path(), reference.Path);
        // Adding the missing emitter means the caller gets a usable one even when the level data
        // left it out.
        emitter = node.AddComponent<AudioEmitter>();
    }
    emitter->SetEvent(reference);
    std::erase_if(_eventEmitters,
                  [](const engine::Handle<AudioEmitter>& h) { return !h; }); // destroyed with their levels
    _eventEmitters.emplace_back(emitter);
    return emitter;
}

// The switch pairs each channel with its bus and its settings field, so the checks, the clamp and
// the save are written once for all channels. For Music_Channel, -0.2 becomes 0 on both the bus
// and musicVolume, while 1.5 passes unchanged because there is no upper limit.
void SoundService::UpdateVolume(VolumeType type, float value) {
    engine::audio::AudioBus* bus = nullptr;
    float Saving::PlayerSettings::*field = nullptr;
    switch (type) {
    case VolumeType::Master:
        bus = &_masterBus, field = &Saving::PlayerSettings::soundVolume;
        break;
    case VolumeType::Music_Channel:
        bus = &_musicBus, field = &Saving::PlayerSettings::musicVolume;
        break;
    case VolumeType::Ambience:
        bus = &_ambientBus, field = &Saving::PlayerSettings::ambienceVolume;
        break;
    case VolumeType::SFX:
        bus = &_soundFXBus, field = &Saving::PlayerSettings::sfxVolume;
        break;
    default:
        // An unknown channel must leave here, since both pointers are still null.
        return;
    }
    // A volume that is not a number would be written into the save as something it cannot read back.
    if (!std::isfinite(value)) {
        Log::Warning("SoundService: volume {} for channel {} ignored", value, static_cast<int>(type));
        return;
    }
    value = std::max(0.0f, value);
    // Set before the settings are looked up, so the change is heard even when it cannot be saved.
    bus->SetVolume(value);
    Saving::PlayerSettings* settings = Settings();
    if (!settings) {
        if (!_warnedNoProgress) Log::Warning("SoundService: no progress record yet; volume not saved");
        _warnedNoProgress = true;
        return;
    }
    settings->*field = value;
    if (_saveLoadService) _saveLoadService->SaveProgress();
}

float SoundService::GetVolume(VolumeType type) const {
    const Saving::PlayerSettings* settings = Settings();
    Saving::PlayerSettings defaults;
    // Without a progress record this reports the same defaults that Init applies; a volume set in
    // the meantime is not reflected, as it reached only the bus.
    if (!settings) settings = &defaults;
    switch (type) {
    case VolumeType::Master:
        return settings->soundVolume;
    case VolumeType::Music_Channel:
        return settings->musicVolume;
    case VolumeType::Ambience:
        return settings->ambienceVolume;
    case VolumeType::SFX:
        return settings->sfxVolume;
    }
    return 1.0f;
}

void SoundService::AddLevelEmitter(AudioEmitter* emitter) {
    if (!emitter) return;
    // A handle to a destroyed emitter gives null, which cannot equal the non-null argument, so
    // stale entries never block a new emitter.
    auto same = [&](const engine::Handle<AudioEmitter>& h) { return h.Get() == emitter; };
    if (std::none_of(_gameLevelEmitters.begin(), _gameLevelEmitters.end(), same))
        _gameLevelEmitters.emplace_back(emitter);
}

void SoundService::ClearInGameEmitters() { _gameLevelEmitters.clear(); }

// Only the instance list is emptied. The emitters are stopped but stay registered, so
// ResumeInGameSounds can start the level's emitters again. An emitter in both lists is stopped
// twice.
void SoundService::CleanUp() {
    for (const EventInstance& instance : _eventInstances) {
        // Stopping comes before releasing, so the sound is cut off at once rather than left to
        // play out after its release.
        instance.Stop(StopMode::Immediate);
        instance.Release();
    }
    _eventInstances.clear();
    for (auto& emitter : _eventEmitters)
        if (AudioEmitter* e = emitter.Get()) e->Stop();
    for (auto& emitter : _gameLevelEmitters)
        if (AudioEmitter* e = emitter.Get()) e->Stop();
}

// Loops and other created instances are not touched, so ambience and music are unaffected by
// pausing and resuming the level's sounds.
void SoundService::ResumeInGameSounds() {
    for (auto& emitter : _gameLevelEmitters)
        if (AudioEmitter* e = emitter.Get()) e->Play();
}

void SoundService::StopInGameSounds() {
    for (auto& emitter : _gameLevelEmitters)
        if (AudioEmitter* e = emitter.Get()) e->Stop();
}

} // namespace Tamblor::Code::Infrastructure::Services::Sound
