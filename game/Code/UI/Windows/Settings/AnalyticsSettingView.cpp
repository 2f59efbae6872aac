/*
 * Copies the stored analytics choice into the toggle on the first frame, then passes each later
 * toggle to the service until the view is destroyed.
 */
#include "Code/UI/Windows/Settings/AnalyticsSettingView.h"

namespace Tamblor::Code::UI::Windows::Settings {

void AnalyticsSettingView::OnFirstFrame() {
    if (!_switch || !_analyticsSwitch) return;
    // Set without notifying and before subscribing, so showing the stored choice does not write it
    // back through OnToggled.
    _switch->SetIsOnWithoutNotify(_analyticsSwitch->IsAnalyticsEnabled());
    _switch->OnToggled.Subscribe(this, &AnalyticsSettingView::OnToggled);
}

void AnalyticsSettingView::OnDestroyed() {
    if (_switch) _switch->OnToggled.Unsubscribe(this, &AnalyticsSettingView::OnToggled);
}

void AnalyticsSettingView::OnToggled(bool on) {
    if (_analyticsSwitch) _analyticsSwitch->SetAnalyticsEnabled(on);
}

} // namespace Tamblor::Code::UI::Windows::Settings
