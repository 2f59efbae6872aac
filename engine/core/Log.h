#pragma once
#include <spdlog/spdlog.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Information, Warning, Error };

/// The runtime's log: three levels over spdlog's default logger.
class Log {
public:
    template <class... Args> static void Info(spdlog::format_string_t<Args...> fmt, Args&&... args) {
        spdlog::info(fmt, std::forward<Args>(args)...);
    }
    template <class... Args> static void Warning(spdlog::format_string_t<Args...> fmt, Args&&... args) {
        spdlog::warn(fmt, std::forward<Args>(args)...);
    }
    template <class... Args> static void Error(spdlog::format_string_t<Args...> fmt, Args&&... args) {
        spdlog::error(fmt, std::forward<Args>(args)...);
    }
    static void Info(const std::string& text) { spdlog::info("{}", text); }
    static void Warning(const std::string& text) { spdlog::warn("{}", text); }
    static void Error(const std::string& text) { spdlog::error("{}", text); }
};

struct LogEntry {
    LogLevel level;
    std::string text;
};

/// Collects every log line written while it lives (tests read what the game logged).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    /// True if some line of the level contains the text.
    bool Contains(LogLevel level, const std::string& text) const;
    size_t Count(LogLevel level, const std::string& text) const;
    void Clear();

private:
    struct Sink;
    std::shared_ptr<Sink> _sink;
};

} // namespace engine
