#pragma once
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Tamblor::Code::UI::Components {

/// An on/off switch made of the button on its node: a click flips it; the label reads "On" or "Off" and
/// the knob image moves to the matching end of the button.
class SettingSwitch final : public engine::Component {
public:
    static void DescribeFields(engine::assets::ComponentType<SettingSwitch>& type) {
        type.Field("_label", &SettingSwitch::_label).Field("_knob", &SettingSwitch::_knob);
    }

    bool IsOn() const { return _on; }
    /// Shows the state without raising OnToggled.
    void SetIsOnWithoutNotify(bool on);
    /// Flips the switch and raises OnToggled with the new state.
    void Toggle();

    engine::Event<bool> OnToggled;

    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Show();

    engine::ui::Text* _label = nullptr;
    engine::Handle<engine::Node> _knob;
    engine::Handle<engine::ui::Button> _button;
    bool _on = false;
};

} // namespace Tamblor::Code::UI::Components
