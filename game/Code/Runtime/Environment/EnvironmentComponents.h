#pragma once

namespace engine::assets {
class ComponentRegistry;
}

namespace Tamblor::Code::Runtime::Environment {

/// Registers MapRotator and DustSpawner for level content.
void RegisterEnvironmentComponents(engine::assets::ComponentRegistry& registry);

} // namespace Tamblor::Code::Runtime::Environment
