#pragma once
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace Tamblor::Code::UI::Windows::SelectLevel {

/// Swaps one view for another: pressing its button shows `_uiToSet` and hides this component's node
/// (the button may sit on that node or inside it).
class BlueprintButton : public engine::Component {
public:
    /// Content fields: "_selectButton", "_uiToSet".
    static void DescribeFields(engine::assets::ComponentType<BlueprintButton>& type) {
        type.Field("_selectButton", &BlueprintButton::_selectButton).Field("_uiToSet", &BlueprintButton::_uiToSet);
    }

    void OnCreated() override {
        if (engine::ui::Button* button = _selectButton.Get())
            button->OnClick.Subscribe(this, &BlueprintButton::NotifyButtonPresed);
    }
    void OnDestroyed() override {
        if (engine::ui::Button* button = _selectButton.Get())
            button->OnClick.Unsubscribe(this, &BlueprintButton::NotifyButtonPresed);
    }
    void NotifyButtonPresed() {
        if (engine::Node* other = _uiToSet.Get()) other->SetActive(true);
        GetNode().SetActive(false);
    }

private:
    engine::Handle<engine::ui::Button> _selectButton;
    engine::Handle<engine::Node> _uiToSet;
};

} // namespace Tamblor::Code::UI::Windows::SelectLevel
