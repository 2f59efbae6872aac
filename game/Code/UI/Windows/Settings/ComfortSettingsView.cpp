/*
 * Connects three independent switches to the accessibility service. Init shows the stored values
 * and then subscribes; from there a toggle goes straight to the matching setter, until Cleanup
 * removes the subscriptions. A switch that is not set is skipped on its own, so the others still
 * work.
 */
#include "Code/UI/Windows/Settings/ComfortSettingsView.h"

#include "Code/Infrastructure/Services/Accessibility/IAccessibilityService.h"
#include "Code/UI/Components/SettingSwitch.h"

namespace Tamblor::Code::UI::Windows::Settings {

void ComfortSettingsView::Init(Infrastructure::Services::Accessibility::IAccessibilityService& accessibility) {
    _accessibility = &accessibility;
    const auto& settings = accessibility.Settings();
    if (_hapticsSwitch) {
        // Filling in the stored value raises no toggle this way. The other two switches keep the
        // same order: value first, subscription second.
        _hapticsSwitch->SetIsOnWithoutNotify(settings.haptics);
        _hapticsSwitch->OnToggled.Subscribe(this, &ComfortSettingsView::OnHaptics);
    }
    if (_reducedMotionSwitch) {
        _reducedMotionSwitch->SetIsOnWithoutNotify(settings.reducedMotion);
        _reducedMotionSwitch->OnToggled.Subscribe(this, &ComfortSettingsView::OnReducedMotion);
    }
    if (_leftHandedSwitch) {
        _leftHandedSwitch->SetIsOnWithoutNotify(settings.leftHanded);
        _leftHandedSwitch->OnToggled.Subscribe(this, &ComfortSettingsView::OnLeftHanded);
    }
}

void ComfortSettingsView::Cleanup() {
    // Each Unsubscribe names the same object and method as its Subscribe in Init, so a new switch
    // needs a line in both places.
    if (_hapticsSwitch) _hapticsSwitch->OnToggled.Unsubscribe(this, &ComfortSettingsView::OnHaptics);
    if (_reducedMotionSwitch) _reducedMotionSwitch->OnToggled.Unsubscribe(this, &ComfortSettingsView::OnReducedMotion);
    if (_leftHandedSwitch) _leftHandedSwitch->OnToggled.Unsubscribe(this, &ComfortSettingsView::OnLeftHanded);
}

void ComfortSettingsView::OnHaptics(bool on) {
    if (_accessibility) _accessibility->SetHaptics(on);
}
void ComfortSettingsView::OnReducedMotion(bool on) {
    if (_accessibility) _accessibility->SetReducedMotion(on);
}
void ComfortSettingsView::OnLeftHanded(bool on) {
    if (_accessibility) _accessibility->SetLeftHanded(on);
}

} // namespace Tamblor::Code::UI::Windows::Settings
