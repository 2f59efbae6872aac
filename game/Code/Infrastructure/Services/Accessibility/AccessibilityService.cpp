/*
 * Loads the comfort switches from the preference store and writes them back on each change. The
 * constructor reads the stored text over the defaults and passes the haptics switch to the device.
 * Each setter updates the memory first and then calls Changed, which stores the whole set and
 * raises the event.
 */
#include "Code/Infrastructure/Services/Accessibility/AccessibilityService.h"

#include "engine/assets/DataErrors.h"
#include "engine/assets/JsonCursor.h"
#include "engine/assets/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"

#include <nlohmann/json.hpp>

namespace Tamblor::Code::Infrastructure::Services::Accessibility {

namespace {
constexpr size_t MAX_TEXT = 4096;

// Reading and writing share this list, so a switch added here is both loaded and stored.
template <class Visitor> void VisitMembers(AccessibilitySettings& s, Visitor&& visit) {
    visit("haptics", s.haptics);
    visit("reducedMotion", s.reducedMotion);
    visit("leftHanded", s.leftHanded);
}
} // namespace

AccessibilityService::AccessibilityService(engine::platform::PreferenceStore& store, engine::platform::Haptics& haptics)
    : _store(store), _haptics(haptics) {
    Load();
    // Must follow Load, or the device would get the default instead of the stored choice.
    _haptics.SetEnabled(_settings.haptics);
}

void AccessibilityService::Load() {
    const std::optional<std::string> text = _store.Get(SETTINGS_KEY);
    if (!text) return;
    engine::assets::DataErrors errors;
    const std::string where = std::string("preference \"") + SETTINGS_KEY + "\"";
    // Text of 4097 bytes or more is not parsed at all; the error for it is added below.
    std::optional<nlohmann::json> json =
        text->size() > MAX_TEXT ? std::nullopt : engine::assets::JsonReader::Parse(*text, where, errors, {MAX_TEXT, 4});
    if (text->size() > MAX_TEXT) errors.Add(where, "", "longer than " + std::to_string(MAX_TEXT) + " bytes");
    if (json) {
        engine::assets::JsonCursor root(*json, where, errors);
        if (root.ExpectObject()) {
            VisitMembers(_settings, [&](const char* name, bool& value) {
                // A missing switch is no error and keeps its default.
                if (!root.Has(name)) return;
                if (auto read = root[name].AsBool()) value = *read;
            });
        }
    }
    if (errors.Empty()) return;
    for (const auto& e : errors.All()) engine::Log::Warning("{}; the default is used", e.ToString());
    // One bad member is enough to keep the whole text for Changed to copy.
    _unreadable = *text;
}

std::string AccessibilityService::ToText(const AccessibilitySettings& settings) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    AccessibilitySettings copy = settings;
    VisitMembers(copy, [&](const char* name, bool& value) { json[name] = value; });
    return json.dump();
}

void AccessibilityService::Changed() {
    // What could not be read is kept once, before the first write replaces it.
    if (!_unreadable.empty()) {
        _store.Set(UNREADABLE_KEY, _unreadable);
        _unreadable.clear();
    }
    if (!_store.Set(SETTINGS_KEY, ToText(_settings)))
        engine::Log::Warning("The comfort settings could not be stored under \"{}\"; they last until the game quits",
                             SETTINGS_KEY);
    // Raised even when storing failed, since the new values apply in memory.
    if (OnChanged.HasSubscribers()) OnChanged.Raise(_settings);
}

void AccessibilityService::SetHaptics(bool on) {
    _settings.haptics = on;
    // Set before Changed, so listeners find the device already switched.
    _haptics.SetEnabled(on);
    Changed();
}

void AccessibilityService::SetReducedMotion(bool on) {
    _settings.reducedMotion = on;
    Changed();
}

void AccessibilityService::SetLeftHanded(bool on) {
    _settings.leftHanded = on;
    Changed();
}

} // namespace Tamblor::Code::Infrastructure::Services::Accessibility
