#pragma once
#include "engine/platform/AnalyticsReporter.h"
#include "engine/platform/UtcClock.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace engine::platform {

/// Appends each event to a file as one JSON object per line, flushed at once:
///   {"event":"start_game","time":"2026-03-03T07:05:09Z","parameters":{"ram":"8192"}}
/// The file is opened on the first event; if it cannot be opened, the reason is logged once and events
/// are dropped (the game never waits for analytics). A file past MAX_FILE_BYTES when it is opened is
/// moved aside to "<file>.1" (replacing the older one), so the log never grows without bound.
class JsonLinesAnalyticsReporter final : public AnalyticsReporter {
public:
    /// The clock must outlive the reporter.
    JsonLinesAnalyticsReporter(std::filesystem::path file, const UtcClock& clock);
    ~JsonLinesAnalyticsReporter() override;
    JsonLinesAnalyticsReporter(const JsonLinesAnalyticsReporter&) = delete;
    JsonLinesAnalyticsReporter& operator=(const JsonLinesAnalyticsReporter&) = delete;

    static constexpr std::uintmax_t MAX_FILE_BYTES = 4u * 1024u * 1024u;

    void ReportEvent(const std::string& name, const Parameters& parameters) override;

    const std::filesystem::path& File() const { return _path; }
    /// Events that could not be written.
    int DroppedCount() const { return _dropped; }

private:
    std::filesystem::path _path;
    const UtcClock& _clock;
    std::FILE* _file = nullptr;
    bool _openFailed = false;
    int _dropped = 0;
};

} // namespace engine::platform
