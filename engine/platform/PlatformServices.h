#pragma once
#include "engine/platform/AnalyticsReporter.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/UtcClock.h"

#include <filesystem>
#include <memory>

namespace engine::platform {

/// The device facilities a game is given, built once by the application and passed on explicitly.
struct PlatformServices {
    /// File analytics reports go to, inside the preference folder.
    static constexpr const char* ANALYTICS_FILE = "analytics.jsonl";

    /// The real facilities: preferences and analytics in the folder (in memory when it is empty, with a
    /// warning that nothing will be kept), SDL haptics and the system clock.
    static PlatformServices ForDevice(const std::filesystem::path& prefFolder);

    std::filesystem::path prefFolder;
    std::unique_ptr<UtcClock> clock;
    std::unique_ptr<PreferenceStore> preferences;
    std::unique_ptr<DeviceInfo> device;
    std::unique_ptr<Haptics> haptics;
    std::unique_ptr<AnalyticsReporter> analytics;
};

} // namespace engine::platform
