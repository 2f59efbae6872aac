#pragma once

namespace engine::assets {
class ComponentRegistry;
}

namespace Tamblor::Code::Runtime::Components {

/// Registers the characters' movement, sensing, animation, pushing and killing components, the tools'
/// hazard and break components and the exit-door marker under their type names.
void RegisterCharacterComponents(engine::assets::ComponentRegistry& registry);

} // namespace Tamblor::Code::Runtime::Components
