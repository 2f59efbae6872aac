/*
 * Keeps one boolean and redraws the label, tint and knob from it after each change. A click
 * reaches Toggle, which flips the value, redraws and only then tells subscribers, so they find the
 * switch already up to date. SetIsOnWithoutNotify redraws the same way but stays silent.
 */
#include "Code/UI/Components/SettingSwitch.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Tamblor::Code::UI::Components {

namespace {
const engine::render::Color ON_COLOR{86, 190, 96, 255};
const engine::render::Color OFF_COLOR{150, 156, 166, 255};
} // namespace

void SettingSwitch::OnCreated() {
    _button = GetComponent<engine::ui::Button>();
    if (auto* button = _button.Get()) button->OnClick.Subscribe(this, &SettingSwitch::Toggle);
    Show();
}

void SettingSwitch::OnDestroyed() {
    if (auto* button = _button.Get()) button->OnClick.Unsubscribe(this, &SettingSwitch::Toggle);
}

void SettingSwitch::SetIsOnWithoutNotify(bool on) {
    _on = on;
    Show();
}

void SettingSwitch::Toggle() {
    _on = !_on;
    Show();
    if (OnToggled.HasSubscribers()) OnToggled.Raise(_on);
}

void SettingSwitch::Show() {
    if (_label) _label->text = _on ? "On" : "Off";
    if (auto* image = GetComponent<engine::ui::Image>()) image->color = _on ? ON_COLOR : OFF_COLOR;
    if (engine::Node* knob = _knob.Get())
        if (auto* rect = knob->GetComponent<engine::ui::RectTransform>()) {
            // Anchors and pivot move together: at 1 the knob's right edge is tied to its parent's
            // right edge, at 0 left to left.
            const float x = _on ? 1.0f : 0.0f;
            rect->anchorMin.x = rect->anchorMax.x = rect->pivot.x = x;
        }
}

} // namespace Tamblor::Code::UI::Components
