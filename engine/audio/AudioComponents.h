#pragma once

namespace engine::assets {
class ComponentRegistry;
}

namespace engine::audio {

/// Registers AudioEmitter with its content field "_event" (an event path, "event:/...").
void RegisterAudioComponents(assets::ComponentRegistry& registry);

} // namespace engine::audio
