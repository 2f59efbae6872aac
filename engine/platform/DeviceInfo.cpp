/*
 * Answers device queries: memory size comes straight from SDL, while the id is resolved once and
 * cached in _deviceId. The first DeviceId call accepts stored text only if its form is valid;
 * otherwise it generates an id and tries to store it. Later calls return the cached string without
 * touching the store.
 */
#include "engine/platform/DeviceInfo.h"

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"

#include <SDL.h>
#include <cstdio>
#include <random>

namespace engine::platform {

int DeviceInfo::SystemMemoryMb() const { return SDL_GetSystemRAM(); }

const std::string& DeviceInfo::DeviceId() {
    if (!_deviceId.empty()) return _deviceId;
    if (auto stored = _store.Get(DEVICE_ID_KEY); stored && IsValidDeviceId(*stored)) {
        _deviceId = *stored;
        return _deviceId;
    } else if (stored) {
        Log::Warning("Preference '{}' does not hold a device id; making a new one", DEVICE_ID_KEY);
    }
    _deviceId = NewDeviceId();
    // The id is cached before this write, so a failure does not change what later calls return.
    if (!_store.Set(DEVICE_ID_KEY, _deviceId))
        Log::Warning("Device id could not be stored; it holds for this run only");
    return _deviceId;
}

bool DeviceInfo::IsValidDeviceId(const std::string& id) {
    if (id.size() != 36) return false;
    for (size_t i = 0; i < id.size(); ++i) {
        const char c = id[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

std::string DeviceInfo::NewDeviceId() {
    std::random_device source;
    unsigned char bytes[16];
    for (size_t i = 0; i < sizeof bytes; i += 4) {
        const unsigned v = source();
        for (size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<unsigned char>(v >> (8 * k));
    }
    // Keeps the low four bits and forces the first hex digit to 4: 0xab becomes 0x4b.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40); // version 4: random
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80); // RFC 4122 variant
    std::string id;
    char hex[3];
    for (size_t i = 0; i < sizeof bytes; ++i) {
        // Hyphens before these bytes land at text positions 8, 13, 18 and 23, where
        // IsValidDeviceId expects them.
        if (i == 4 || i == 6 || i == 8 || i == 10) id.push_back('-');
        std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
        id += hex;
    }
    return id;
}

} // namespace engine::platform
