#pragma once

namespace engine::assets {
class ComponentRegistry;
}

namespace Tamblor::Code::UI {

/// Registers the level HUD, the pause controller and the windows of the level (pause, settings, end and
/// purchase windows) with the components inside them.
void RegisterHudComponents(engine::assets::ComponentRegistry& registry);

} // namespace Tamblor::Code::UI
