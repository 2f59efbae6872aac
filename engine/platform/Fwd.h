#pragma once
// Forward declarations of the platform module.
namespace engine::platform {
class Application;
struct ApplicationSettings;
class FrameClock;
class PreferenceStore;
class FilePreferenceStore;
class MemoryPreferenceStore;
class DeviceInfo;
class UtcClock;
class Haptics;
class AnalyticsReporter;
class OptionParser;
class Gallery;
struct GalleryPage;
struct PlatformServices;
} // namespace engine::platform
