#pragma once

namespace engine::assets {
class ComponentRegistry;
}

namespace Tamblor::Code::UI::Windows {

/// Registers the menu side's windows and their parts: main menu, level selection, about, tutorial
/// cards and comics.
void RegisterMenuWindowComponents(engine::assets::ComponentRegistry& registry);

} // namespace Tamblor::Code::UI::Windows
