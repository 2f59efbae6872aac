#pragma once

namespace engine::assets {
class ComponentRegistry;
}

namespace Tamblor::Code::Windows {

/// Registers the runtime's UI components and the window framework's own (OpenWindowButton,
/// ButtonMouseInteractHandler, BlueprintUI) for templates. Window classes register themselves next to
/// their Parts.
void RegisterWindowComponents(engine::assets::ComponentRegistry& registry);

} // namespace Tamblor::Code::Windows
