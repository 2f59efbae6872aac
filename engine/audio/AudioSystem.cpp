/*
 * Each frame the listener position is passed on before the engine update, which therefore sees the
 * current one.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/core/World.h"

namespace engine::audio {

void AudioSystem::OnFrame() {
    if (Node* n = _listener.Get()) _engine->SetListenerPosition(n->Position().XY());
    _engine->Update(GetWorld().GetTime().UnscaledDeltaTime());
}

} // namespace engine::audio
