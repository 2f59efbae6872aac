#pragma once

namespace engine::assets {
class ComponentRegistry;
}

namespace Tamblor::Code::Infrastructure {

/// Registers the infrastructure's content components: installers, boot, the update hub, project data,
/// sound, the scene loader and the scene context.
void RegisterInfrastructureComponents(engine::assets::ComponentRegistry& registry);

} // namespace Tamblor::Code::Infrastructure
