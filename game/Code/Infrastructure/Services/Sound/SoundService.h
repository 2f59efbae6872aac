/*
 * Gives the game one place for ambience and music loops, one-shot sounds, emitters on nodes and
 * the volumes of four buses. The two loops have an instance of their own each, while other
 * instances and emitters are tracked in lists, with level emitters in a list apart. The catalog
 * and both save-related services come in from outside after default construction, so they have to
 * be supplied before the code that relies on them runs.
 */
#pragma once
#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"
#include "Code/Infrastructure/Services/SaveLoadService/ISaveLoadService.h"
#include "Code/Infrastructure/Services/Sound/ISoundService.h"
#include "Code/Infrastructure/Services/Sound/MusicArea.h"

#include "engine/audio/AudioBus.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Injectable.h"

#include <vector>

namespace engine::audio {
class AudioEngine;
}

namespace Tamblor::Code::Infrastructure::Services::Sound {

/// The sound service, a component of the project context. It reaches the audio engine through the
/// world's audio system; without one every sound is silent and only the volumes are kept.
class SoundService final : public engine::Component, public ISoundService, public engine::di::Injectable<SoundService> {
public:
    SoundService() = default;
    // Takes the catalog by value and moves it in, so a caller passing a temporary pays for no
    // copy; it saves the later SetSoundEvents call.
    explicit SoundService(SoundEventCatalog soundEvents) : _soundEvents(std::move(soundEvents)) {}

    // Both services arrive by reference here rather than in a constructor, which keeps the
    // component default-constructible; the matching pointers start out null.
    void Construct(SaveLoadService::IPersistentProgressService& progressService,
                   SaveLoadService::ISaveLoadService& saveLoadService);
    /// The authored catalog (set by whoever creates the service, before Init).
    void SetSoundEvents(SoundEventCatalog soundEvents) { _soundEvents = std::move(soundEvents); }

    // Hands out the member itself, not a copy: a later SetSoundEvents changes what a holder of
    // this reference sees.
    const SoundEventCatalog& SoundEvents() const override { return _soundEvents; }
    void Init() override;
    void InitializeAmbience(const engine::audio::EventReference& reference) override;
    void InitializeMusic(const engine::audio::EventReference& reference) override;
    void SetAmbienceParameter(const std::string& parameterName, float value) override;
    void SetMusicParameter(const std::string& parameterName, float value) override;
    void PlayOneShot(const engine::audio::EventReference& reference, engine::Vec2 position) override;
    engine::audio::EventInstance CreateInstance(const engine::audio::EventReference& reference) override;
    engine::audio::AudioEmitter* InitializeEventEmitter(const engine::audio::EventReference& reference,
                                                        engine::Node& node) override;
    void UpdateVolume(VolumeType type, float value) override;
    float GetVolume(VolumeType type) const override;
    void AddLevelEmitter(engine::audio::AudioEmitter* emitter) override;
    void ClearInGameEmitters() override;
    void CleanUp() override;
    void ResumeInGameSounds() override;
    void StopInGameSounds() override;

    /// Switches the music between its two sections.
    void SetMusicArea(MusicArea area);

    // Read by tests and tools.
    const engine::audio::EventInstance& CurrentAmbience() const { return _ambienceInstance; }
    const engine::audio::EventInstance& CurrentMusic() const { return _musicInstance; }
    // Counts stored handles without resolving them, so an entry whose emitter has since been
    // destroyed still counts while it is in the list.
    size_t LevelEmitterCount() const { return _gameLevelEmitters.size(); }

private:
    engine::audio::AudioEngine* Engine() const;
    // Takes the instance by non-const reference, so one helper can replace either the ambience or
    // the music loop in place.
    void EnsureLoop(engine::audio::EventInstance& current, const engine::audio::EventReference& reference);
    Saving::PlayerSettings* Settings() const;

    SoundEventCatalog _soundEvents;
    std::vector<engine::audio::EventInstance> _eventInstances;
    // Handles instead of raw pointers, because an emitter sits on a node and can be destroyed with
    // it; a raw pointer would then dangle.
    std::vector<engine::Handle<engine::audio::AudioEmitter>> _eventEmitters;
    std::vector<engine::Handle<engine::audio::AudioEmitter>> _gameLevelEmitters;
    SaveLoadService::IPersistentProgressService* _progressService = nullptr;
    SaveLoadService::ISaveLoadService* _saveLoadService = nullptr;
    engine::audio::EventInstance _ambienceInstance;
    engine::audio::EventInstance _musicInstance;
    engine::audio::AudioBus _masterBus;
    engine::audio::AudioBus _musicBus;
    engine::audio::AudioBus _soundFXBus;
    engine::audio::AudioBus _ambientBus;
    // Two flags, so a warning about one missing dependency does not silence the other. Neither is
    // mutable, so const methods such as Engine and GetVolume cannot set them.
    bool _warnedNoEngine = false;
    bool _warnedNoProgress = false;
};

} // namespace Tamblor::Code::Infrastructure::Services::Sound
