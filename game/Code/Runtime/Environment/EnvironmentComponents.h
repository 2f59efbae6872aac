#pragma once

namespace engine::assets {
class ComponentRegistry;
}

namespace Tamblor::Code::Runtime::Environment {

/// Registers the level's surroundings: the rotator, the dust and the camera.
void RegisterEnvironmentComponents(engine::assets::ComponentRegistry& registry);

} // namespace Tamblor::Code::Runtime::Environment
