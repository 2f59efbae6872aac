#pragma once

namespace engine::assets {
class ComponentRegistry;
}

namespace Tamblor::Code::Runtime::Sound {

/// The audio emitter and the game's sound components: objects, crates, characters and buttons.
void RegisterSoundComponents(engine::assets::ComponentRegistry& registry);

} // namespace Tamblor::Code::Runtime::Sound
