#pragma once

namespace engine::assets {
class ComponentRegistry;
}

namespace Tamblor::Code::Windows {

/// Registers the runtime's UI components and the window framework's own (OpenWindowButton,
/// ButtonMouseInteractHandler, BlueprintUI) for templates. Each window family registers its own
/// classes beside its code.
void RegisterWindowComponents(engine::assets::ComponentRegistry& registry);

} // namespace Tamblor::Code::Windows
