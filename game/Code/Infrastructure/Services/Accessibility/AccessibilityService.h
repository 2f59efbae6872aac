#pragma once
#include "Code/Infrastructure/Services/Accessibility/IAccessibilityService.h"

#include "engine/di/Inject.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"

#include <string>

namespace Tamblor::Code::Infrastructure::Services::Accessibility {

/// The switches as JSON under SETTINGS_KEY, read once when the service is made. Stored text that cannot
/// be used is logged with the key and the member, copied under UNREADABLE_KEY before it is replaced, and
/// the unusable members keep their defaults. The haptics switch drives the device's global switch.
class AccessibilityService final : public IAccessibilityService {
public:
    static constexpr const char* SETTINGS_KEY = "PlayerAccessibility";
    static constexpr const char* UNREADABLE_KEY = "PlayerAccessibility.unreadable";

    using Inject = engine::di::Inject<engine::platform::PreferenceStore&, engine::platform::Haptics&>;
    AccessibilityService(engine::platform::PreferenceStore& store, engine::platform::Haptics& haptics);

    const AccessibilitySettings& Settings() const override { return _settings; }
    void SetHaptics(bool on) override;
    void SetReducedMotion(bool on) override;
    void SetLeftHanded(bool on) override;

    static std::string ToText(const AccessibilitySettings& settings);

private:
    void Load();
    void Changed();

    engine::platform::PreferenceStore& _store;
    engine::platform::Haptics& _haptics;
    AccessibilitySettings _settings;
    std::string _unreadable;
};

} // namespace Tamblor::Code::Infrastructure::Services::Accessibility
