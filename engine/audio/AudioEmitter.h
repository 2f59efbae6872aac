#pragma once
#include "engine/audio/EventInstance.h"
#include "engine/audio/EventReference.h"
#include "engine/core/Component.h"

namespace engine::assets {
class ComponentRegistry;
}

namespace engine::audio {

/// Plays one event at its node's position. Play starts the event from its beginning (a new
/// instance each time); the node's position follows it while it plays; destroying the node stops it.
class AudioEmitter : public Component {
public:
    AudioEmitter() = default;
    explicit AudioEmitter(EventReference event) : _event(std::move(event)) {}

    const EventReference& Event() const { return _event; }
    /// Changes the event; a sound already playing goes on until stopped.
    void SetEvent(EventReference event) { _event = std::move(event); }
    void Play();
    void Stop();
    /// True from Play until it stops or its one-shot ends.
    bool IsPlaying() const;
    const EventInstance& Instance() const { return _instance; }

    void OnFrame() override;
    void OnDestroyed() override;

private:
    friend void RegisterAudioComponents(assets::ComponentRegistry& registry);
    EventInstance _instance;
    EventReference _event;
    bool _warnedNoSystem = false;
};

} // namespace engine::audio
