#include "Code/Windows/WindowComponentTypes.h"

#include "Code/UI/Components/BlueprintUI.h"
#include "Code/UI/Components/ButtonMouseInteractHandler.h"
#include "Code/UI/Components/OpenWindowButton.h"
#include "Code/UI/Windows/MenuWindowComponentTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/UiComponentTypes.h"

namespace Tamblor::Code::Windows {

void RegisterWindowComponents(engine::assets::ComponentRegistry& registry) {
    engine::ui::RegisterUiComponents(registry);
    registry.Register<UI::Components::OpenWindowButton>("OpenWindowButton");
    registry.Register<UI::Components::ButtonMouseInteractHandler>("ButtonMouseInteractHandler");
    registry.Register<UI::Components::BlueprintUI>("BlueprintUI");
    UI::Windows::RegisterMenuWindowComponents(registry);
}

} // namespace Tamblor::Code::Windows
