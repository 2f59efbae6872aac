/*
 * Ties one event instance to a node: Play replaces the instance, each frame moves it to the node,
 * and destruction stops it.
 */
#include "engine/audio/AudioEmitter.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine::audio {

void AudioEmitter::Play() {
    if (IsDestroying()) return;
    auto* system = GetWorld().GetSystem<AudioSystem>();
    if (!system) {
        if (!_warnedNoSystem) Log::Warning("AudioEmitter on {}: the world has no audio system", GetNode().Path());
        _warnedNoSystem = true;
        return;
    }
    Stop();
    _instance = system->Engine().CreateInstance(_event);
    _instance.SetPosition(GetNode().Position().XY());
    _instance.Start();
}

// Releasing after the stop lets the engine finish the fade-out and then delete the instance, while
// this emitter is already free to start another.
void AudioEmitter::Stop() {
    _instance.Stop(StopMode::AllowFadeout);
    _instance.Release();
    _instance = {};
}

bool AudioEmitter::IsPlaying() const {
    return _instance.IsValid() && _instance.GetPlaybackState() != PlaybackState::Stopped;
}

void AudioEmitter::OnFrame() {
    if (_instance.IsValid()) _instance.SetPosition(GetNode().Position().XY());
}

void AudioEmitter::OnDestroyed() { Stop(); }

} // namespace engine::audio
