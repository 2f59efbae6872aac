#include "Code/UI/Windows/Settings/SettingsWindow.h"

#include "Code/Windows/WindowInjection.h"

#include "Code/Infrastructure/Services/Accessibility/IAccessibilityService.h"
#include "Code/Infrastructure/StateMachine/States/LoadLevelState.h"
#include "Code/UI/Windows/Settings/ComfortSettingsView.h"
#include "Code/UI/Windows/Settings/SensitivitySettings.h"
#include "Code/UI/Windows/Settings/SoundSettingsContainerView.h"

namespace Tamblor::Code::UI::Windows::Settings {

void SettingsWindow::DescribeFields(engine::assets::ComponentType<SettingsWindow>& type) {
    WindowBase::DescribeFields(type);
    type.Field("_soundSettingsContainer", &SettingsWindow::_soundSettingsContainer)
        .Field("_sensitivitySettings", &SettingsWindow::_sensitivitySettings)
        .Field("_comfortSettings", &SettingsWindow::_comfortSettings);
}

void SettingsWindow::Initialize() {
    if (_soundSettingsContainer) _soundSettingsContainer->Init(SoundService());
    if (_sensitivitySettings && StaticDataService()) _sensitivitySettings->Init(*StaticDataService());
    if (_comfortSettings && _accessibility) _comfortSettings->Init(*_accessibility);
}

void SettingsWindow::Cleanup() {
    if (_soundSettingsContainer) _soundSettingsContainer->Cleanup();
    if (_comfortSettings) _comfortSettings->Cleanup();
    // The changed reach goes to the running level's wheel. Only the reach: re-reading the whole balance
    // would refill the nail budget and forget which crates are nailed, leaving the puller nothing to undo.
    if (_loadLevelState) _loadLevelState->ApplyRotatorRaycastPadding();
}

void SettingsWindow::InjectFrom(engine::di::Container& container) {
    WindowBase::InjectFrom(container);
    container.Invoke(*this, &SettingsWindow::Constructor);
}

} // namespace Tamblor::Code::UI::Windows::Settings
