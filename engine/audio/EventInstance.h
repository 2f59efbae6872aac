#pragma once
#include "engine/audio/PlaybackState.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::audio {
class AudioEngine;
} // namespace engine::audio

namespace engine::audio {

/// A handle to one playing (or playable) copy of an event. Copies share the instance. Once the
/// instance is released and has finished, or its engine is gone, the handle is invalid: every call
/// does nothing and the state reads Stopped.
class EventInstance {
public:
    EventInstance() = default;
    bool IsValid() const;
    /// Plays the event from its beginning (restarts it if it already plays).
    void Start() const;
    void Stop(StopMode mode = StopMode::Immediate) const;
    /// Frees the instance once it has stopped; a one-shot still plays to its end.
    void Release() const;
    PlaybackState GetPlaybackState() const;
    /// Sets a named parameter of the event (clamped to its range); false if the event has none by that name.
    bool SetParameter(const std::string& name, float value) const;
    float GetParameter(const std::string& name) const;
    /// World position for panning; only events marked spatial use it.
    void SetPosition(Vec2 position) const;
    void SetVolume(float volume) const;
    bool operator==(const EventInstance& o) const {
        return _id == o._id && !_engine.owner_before(o._engine) && !o._engine.owner_before(_engine);
    }

private:
    friend class AudioEngine;
    EventInstance(std::weak_ptr<AudioEngine> engine, uint64_t id) : _engine(std::move(engine)), _id(id) {}
    std::weak_ptr<AudioEngine> _engine;
    uint64_t _id = 0;
};

} // namespace engine::audio
