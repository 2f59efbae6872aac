/*
 * Lets content files create AudioEmitter and set its private _event, which this function can reach
 * as a friend.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/audio/EventReferenceField.h"

namespace engine::audio {

void RegisterAudioComponents(assets::ComponentRegistry& registry) {
    registry.Register<AudioEmitter>("AudioEmitter").Field("_event", &AudioEmitter::_event);
}

} // namespace engine::audio
