#pragma once
#include "engine/audio/AudioEngine.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/WorldSystem.h"

#include <memory>

namespace engine::audio {

/// Drives the audio engine from the frame loop (order SystemOrder::Audio): follows the listener node,
/// then moves the engine on by the frame's real time, so sounds go on while the game is paused.
class AudioSystem final : public WorldSystem {
public:
    explicit AudioSystem(std::shared_ptr<AudioEngine> engine) : _engine(std::move(engine)) {}

    AudioEngine& Engine() const { return *_engine; }
    const std::shared_ptr<AudioEngine>& SharedEngine() const { return _engine; }
    /// The node whose position pans spatial sounds (the main camera); none keeps the last position.
    void SetListener(Node* node) { _listener = node; }
    Node* Listener() const { return _listener.Get(); }

    void OnFrame() override;

private:
    std::shared_ptr<AudioEngine> _engine;
    Handle<Node> _listener;
};

} // namespace engine::audio
