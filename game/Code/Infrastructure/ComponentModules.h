#pragma once

namespace engine::assets {
class ComponentRegistry;
}

namespace Tamblor::Code::Infrastructure {

/// Registers every component type content may name: the engine's modules, then each of the game's.
/// This is the one list of registration functions; a new module adds one line to it.
void RegisterContentComponents(engine::assets::ComponentRegistry& registry);

} // namespace Tamblor::Code::Infrastructure
