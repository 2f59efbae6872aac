#pragma once

namespace engine::assets {
class ComponentRegistry;
}

namespace Tamblor::Code::Windows {

/// Registers the window framework's own components (OpenWindowButton, ButtonMouseInteractHandler,
/// BlueprintUI). Each window family registers its own classes beside its code; the engine's UI
/// components are the engine's (engine::ui::RegisterUiComponents).
void RegisterWindowComponents(engine::assets::ComponentRegistry& registry);

} // namespace Tamblor::Code::Windows
