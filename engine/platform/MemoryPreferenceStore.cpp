/*
 * Holds preferences in a map and checks the failure switch before any change, so a refused Set or
 * Delete leaves the entries and the write count as they were.
 */
#include "engine/platform/MemoryPreferenceStore.h"

#include "engine/core/Log.h"

namespace engine::platform {

std::optional<std::string> MemoryPreferenceStore::Get(const std::string& key) const {
    auto it = _entries.find(key);
    if (it == _entries.end()) return std::nullopt;
    return it->second;
}

bool MemoryPreferenceStore::Set(const std::string& key, const std::string& value) {
    if (key.empty()) {
        Log::Error("Preference store: refusing to store text under an empty key");
        return false;
    }
    if (_failWrites) {
        Log::Error("Preference store: could not store '{}' (writes are switched off)", key);
        return false;
    }
    _entries[key] = value;
    // Overwrites count too, even when the value is the same.
    ++_writeCount;
    return true;
}

bool MemoryPreferenceStore::Delete(const std::string& key) {
    if (_failWrites) {
        Log::Error("Preference store: could not delete '{}' (writes are switched off)", key);
        return false;
    }
    // Erasing an absent key changes nothing and still succeeds.
    _entries.erase(key);
    return true;
}

} // namespace engine::platform
