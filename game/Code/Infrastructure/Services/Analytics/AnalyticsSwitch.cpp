/*
 * Reads the stored choice once at construction and answers from memory afterwards; a change
 * updates both memory and store.
 */
#include "Code/Infrastructure/Services/Analytics/AnalyticsSwitch.h"

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"

namespace Tamblor::Code::Infrastructure::Services::Analytics {

AnalyticsSwitch::AnalyticsSwitch(engine::platform::PreferenceStore& preferences) : _preferences(preferences) {
    const std::optional<std::string> stored = _preferences.Get(ANALYTICS_KEY);
    // With nothing stored, _enabled keeps its default of true. The match is exact: "on" is not
    // "On" and ends up off.
    if (!stored || *stored == ON) return;
    _enabled = false;
    // Only the log text is cut to 40 characters; the stored value is not rewritten here.
    if (*stored != OFF)
        engine::Log::Warning("Preference \"{}\" holds \"{}\", not \"{}\" or \"{}\"; analytics stays off until it is "
                             "switched on again",
                             ANALYTICS_KEY, stored->substr(0, 40), ON, OFF);
}

void AnalyticsSwitch::SetAnalyticsEnabled(bool enabled) {
    _enabled = enabled;
    // The store logs a failed write; the choice still holds for this run.
    _preferences.Set(ANALYTICS_KEY, enabled ? ON : OFF);
}

} // namespace Tamblor::Code::Infrastructure::Services::Analytics
