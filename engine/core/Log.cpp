/*
 * Captures log lines by adding a sink to spdlog's default logger for the lifetime of a LogCapture.
 * Logging appends entries to the sink, and the query methods read them under the same mutex.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/base_sink.h>

#include <algorithm>

namespace engine {

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
    std::vector<LogEntry> entries;
    // Readers do not take the base sink's own mutex, so entries needs this second one.
    std::mutex readMutex;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // Critical lines count as Error too; debug and trace lines that reach the sink count as
        // Information.
        LogLevel level = msg.level >= spdlog::level::err    ? LogLevel::Error
                         : msg.level == spdlog::level::warn ? LogLevel::Warning
                                                            : LogLevel::Information;
        std::lock_guard lock(readMutex);
        // The payload is a view that need not outlive the call, so the text is copied.
        entries.push_back({level, std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}
};

LogCapture::LogCapture() : _sink(std::make_shared<Sink>()) { spdlog::default_logger()->sinks().push_back(_sink); }

LogCapture::~LogCapture() {
    auto& sinks = spdlog::default_logger()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), _sink), sinks.end());
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(_sink->readMutex);
    return _sink->entries;
}

bool LogCapture::Contains(LogLevel level, const std::string& text) const { return Count(level, text) > 0; }

size_t LogCapture::Count(LogLevel level, const std::string& text) const {
    std::lock_guard lock(_sink->readMutex);
    return static_cast<size_t>(std::count_if(_sink->entries.begin(), _sink->entries.end(), [&](const LogEntry& e) {
        return e.level == level && e.text.find(text) != std::string::npos;
    }));
}

void LogCapture::Clear() {
    std::lock_guard lock(_sink->readMutex);
    _sink->entries.clear();
}

} // namespace engine
