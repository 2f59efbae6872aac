#pragma once
#include "Code/Infrastructure/Services/Sound/SoundEventCatalog.h"
#include "Code/Infrastructure/Services/Sound/VolumeType.h"

#include "engine/audio/AudioEmitter.h"
#include "engine/audio/EventInstance.h"
#include "engine/audio/EventReference.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"

#include <string>

namespace Tamblor::Code::Infrastructure::Services::Sound {

/// The game's one way to the audio middleware: volume channels saved in the player's settings, the
/// ambience and music loops, instances and one-shots, and the register of the level's emitters.
class ISoundService {
public:
    virtual ~ISoundService() = default;

    virtual const SoundEventCatalog& SoundEvents() const = 0;
    /// Once at boot: empty lists, the four buses, the saved volumes applied.
    virtual void Init() = 0;
    /// Makes sure the ambience loop runs (a new instance unless the current one plays).
    virtual void InitializeAmbience(const engine::audio::EventReference& reference) = 0;
    /// Makes sure the music loop runs (a new instance unless the current one plays).
    virtual void InitializeMusic(const engine::audio::EventReference& reference) = 0;
    virtual void SetAmbienceParameter(const std::string& parameterName, float value) = 0;
    virtual void SetMusicParameter(const std::string& parameterName, float value) = 0;
    /// Plays the event once at (x, y, 0).
    virtual void PlayOneShot(const engine::audio::EventReference& reference, engine::Vec2 position) = 0;
    /// A new instance, not started, recorded so that CleanUp stops and releases it.
    virtual engine::audio::EventInstance CreateInstance(const engine::audio::EventReference& reference) = 0;
    /// The emitter on the node, set to the event and recorded so that CleanUp stops it.
    virtual engine::audio::AudioEmitter* InitializeEventEmitter(const engine::audio::EventReference& reference,
                                                                engine::Node& node) = 0;
    /// Sets a channel's bus and saves the value in the player's settings.
    virtual void UpdateVolume(VolumeType type, float value) = 0;
    /// The saved value of the channel; 1 for a value outside the enumeration.
    virtual float GetVolume(VolumeType type) const = 0;
    /// Registers a level emitter (once).
    virtual void AddLevelEmitter(engine::audio::AudioEmitter* emitter) = 0;
    /// Forgets the level emitters without stopping them.
    virtual void ClearInGameEmitters() = 0;
    /// Stops and releases every instance and stops every emitter.
    virtual void CleanUp() = 0;
    /// Starts every registered level emitter that still exists.
    virtual void ResumeInGameSounds() = 0;
    /// Stops every registered level emitter that still exists.
    virtual void StopInGameSounds() = 0;
};

} // namespace Tamblor::Code::Infrastructure::Services::Sound
