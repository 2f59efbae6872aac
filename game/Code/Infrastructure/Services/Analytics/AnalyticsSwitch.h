#pragma once
#include "Code/Infrastructure/Services/Analytics/IAnalyticsSwitch.h"

#include "engine/di/Inject.h"
#include "engine/platform/PreferenceStore.h"

namespace Tamblor::Code::Infrastructure::Services::Analytics {

/// The analytics choice in the preference store under ANALYTICS_KEY, as "On" or "Off". Nothing stored
/// means on. A stored value that is neither is taken as off (logged): when the player's choice cannot be
/// read, sending nothing is the side to err on. It stays as it is until the player chooses again.
class AnalyticsSwitch final : public IAnalyticsSwitch {
public:
    static constexpr const char* ANALYTICS_KEY = "AnalyticsEnabled";
    static constexpr const char* ON = "On";
    static constexpr const char* OFF = "Off";

    using Inject = engine::di::Inject<engine::platform::PreferenceStore&>;
    explicit AnalyticsSwitch(engine::platform::PreferenceStore& preferences);

    bool IsAnalyticsEnabled() const override { return _enabled; }
    void SetAnalyticsEnabled(bool enabled) override;

private:
    engine::platform::PreferenceStore& _preferences;
    bool _enabled = true;
};

} // namespace Tamblor::Code::Infrastructure::Services::Analytics
