/*
 * Declares a section that its window drives: SettingsWindow hands over the service through Init
 * and ends the connection through Cleanup. Nothing is injected here, so until Init runs the
 * switches are not connected to any setting.
 */
#pragma once
#include "Code/UI/Components/SettingSwitch.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Tamblor::Code::Infrastructure::Services::Accessibility {
class IAccessibilityService;
}

namespace Tamblor::Code::UI::Windows::Settings {

/// The comfort section of the settings window: haptics, reduced motion and the left-handed layout.
/// Each switch is stored at once.
class ComfortSettingsView final : public engine::Component {
public:
    static void DescribeFields(engine::assets::ComponentType<ComfortSettingsView>& type) {
        type.Field("_hapticsSwitch", &ComfortSettingsView::_hapticsSwitch)
            .Field("_reducedMotionSwitch", &ComfortSettingsView::_reducedMotionSwitch)
            .Field("_leftHandedSwitch", &ComfortSettingsView::_leftHandedSwitch);
    }

    // Pair it with Cleanup while the switches still exist: this class has no destroy step of its
    // own that would unsubscribe.
    void Init(Infrastructure::Services::Accessibility::IAccessibilityService& accessibility);
    void Cleanup();

    Components::SettingSwitch* HapticsSwitch() const { return _hapticsSwitch; }
    Components::SettingSwitch* ReducedMotionSwitch() const { return _reducedMotionSwitch; }
    Components::SettingSwitch* LeftHandedSwitch() const { return _leftHandedSwitch; }

private:
    void OnHaptics(bool on);
    void OnReducedMotion(bool on);
    void OnLeftHanded(bool on);

    Components::SettingSwitch* _hapticsSwitch = nullptr;
    Components::SettingSwitch* _reducedMotionSwitch = nullptr;
    Components::SettingSwitch* _leftHandedSwitch = nullptr;
    // Borrowed, not owned. It is null before Init and stays set after Cleanup, which only removes
    // the subscriptions.
    Infrastructure::Services::Accessibility::IAccessibilityService* _accessibility = nullptr;
};

} // namespace Tamblor::Code::UI::Windows::Settings
