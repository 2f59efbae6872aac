/*
 * Picks and builds the concrete services for a device, with file-backed or in-memory storage
 * depending on whether there is a preference folder.
 */
#include "engine/platform/PlatformServices.h"

#include "engine/core/Log.h"
#include "engine/platform/FilePreferenceStore.h"
#include "engine/platform/JsonLinesAnalyticsReporter.h"
#include "engine/platform/MemoryAnalyticsReporter.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/SdlHaptics.h"

namespace engine::platform {

PlatformServices PlatformServices::ForDevice(const std::filesystem::path& prefFolder) {
    PlatformServices s;
    s.prefFolder = prefFolder;
    // The clock comes first because the file reporter and DeviceInfo are both constructed with it.
    s.clock = std::make_unique<SystemUtcClock>();
    if (prefFolder.empty()) {
        Log::Warning("No preference folder: progress and analytics are kept in memory for this run only");
        s.preferences = std::make_unique<MemoryPreferenceStore>();
        s.analytics = std::make_unique<MemoryAnalyticsReporter>();
    } else {
        s.preferences = std::make_unique<FilePreferenceStore>(prefFolder);
        s.analytics = std::make_unique<JsonLinesAnalyticsReporter>(prefFolder / ANALYTICS_FILE, *s.clock);
    }
    // Needs both the store and the clock. They live on the heap, so their addresses stay the same
    // when the struct is moved to the caller.
    s.device = std::make_unique<DeviceInfo>(*s.preferences, *s.clock);
    s.haptics = std::make_unique<SdlHaptics>();
    return s;
}

} // namespace engine::platform
