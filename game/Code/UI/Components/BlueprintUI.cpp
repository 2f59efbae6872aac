/*
 * A press activates the linked node, if there is one, and deactivates this one either way.
 */
#include "Code/UI/Components/BlueprintUI.h"

namespace Tamblor::Code::UI::Components {

void BlueprintUI::OnPointerDown(const engine::ui::PointerEvent&) {
    if (engine::Node* full = _bpComponent.Get()) full->SetActive(true);
    GetNode().SetActive(false);
}

} // namespace Tamblor::Code::UI::Components
