/*
 * Binds three UI component classes to the type names under which the component registry knows
 * them.
 */
#include "Code/Windows/WindowComponentTypes.h"

#include "Code/UI/Components/BlueprintUI.h"
#include "Code/UI/Components/ButtonMouseInteractHandler.h"
#include "Code/UI/Components/OpenWindowButton.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tamblor::Code::Windows {

void RegisterWindowComponents(engine::assets::ComponentRegistry& registry) {
    // Each string is the key paired with the class in the registry, so renaming the class leaves
    // it valid, while changing the string breaks whatever looks the component up by the old name.
    registry.Register<UI::Components::OpenWindowButton>("OpenWindowButton");
    registry.Register<UI::Components::ButtonMouseInteractHandler>("ButtonMouseInteractHandler");
    registry.Register<UI::Components::BlueprintUI>("BlueprintUI");
}

} // namespace Tamblor::Code::Windows
