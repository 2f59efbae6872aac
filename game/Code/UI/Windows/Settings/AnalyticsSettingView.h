/*
 * Declares a component that ties one on/off switch to the analytics service. The switch is a
 * content field named in DescribeFields, while the service arrives through Construct. Both must be
 * in place by OnFirstFrame, which otherwise returns without connecting them.
 */
#pragma once
#include "Code/Infrastructure/Services/Analytics/IAnalyticsSwitch.h"
#include "Code/UI/Components/SettingSwitch.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

namespace Tamblor::Code::UI::Windows::Settings {

/// The settings window's analytics switch: shows the player's choice and stores each change at once.
class AnalyticsSettingView final : public engine::Component, public engine::di::Injectable<AnalyticsSettingView> {
public:
    void Construct(Infrastructure::Services::Analytics::IAnalyticsSwitch& analyticsSwitch) {
        // Keeps only the address, so the service must outlive this view.
        _analyticsSwitch = &analyticsSwitch;
    }

    static void DescribeFields(engine::assets::ComponentType<AnalyticsSettingView>& type) {
        type.Field("_switch", &AnalyticsSettingView::_switch);
    }

    Components::SettingSwitch* Switch() const { return _switch; }

    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void OnToggled(bool on);

    Components::SettingSwitch* _switch = nullptr;
    // Null until Construct runs, which is why OnFirstFrame and OnToggled test it.
    Infrastructure::Services::Analytics::IAnalyticsSwitch* _analyticsSwitch = nullptr;
};

} // namespace Tamblor::Code::UI::Windows::Settings
