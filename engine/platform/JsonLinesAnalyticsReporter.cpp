/*
 * Turns each event into one JSON line and appends it to a log file. The first ReportEvent prepares
 * the folder, moves an oversized file aside and opens the handle, which then stays open until
 * destruction. Later calls go straight to writing, or only raise the drop count once opening has
 * failed.
 */
#include "engine/platform/JsonLinesAnalyticsReporter.h"

#include "engine/core/Log.h"
#include "engine/platform/DateFormat.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>

namespace engine::platform {

JsonLinesAnalyticsReporter::JsonLinesAnalyticsReporter(std::filesystem::path file, const UtcClock& clock)
    : _path(std::move(file)), _clock(clock) {}

JsonLinesAnalyticsReporter::~JsonLinesAnalyticsReporter() {
    if (_file) std::fclose(_file);
}

void JsonLinesAnalyticsReporter::ReportEvent(const std::string& name, const Parameters& parameters) {
    if (!_file && !_openFailed) {
        std::error_code ec;
        if (_path.has_parent_path()) std::filesystem::create_directories(_path.parent_path(), ec);
        // A missing file sets ec, so the rename is skipped and fopen below creates it.
        const auto size = std::filesystem::file_size(_path, ec);
        if (!ec && size > MAX_FILE_BYTES) std::filesystem::rename(_path, _path.string() + ".1", ec);
        _file = std::fopen(_path.c_str(), "ab");
        if (!_file) {
            _openFailed = true;
            Log::Error("Analytics: cannot open {}: {}; events are not kept", _path.string(), std::strerror(errno));
        }
    }
    if (!_file) {
        ++_dropped;
        return;
    }
    nlohmann::json line = {{"event", name},
                           {"time", DateFormat::Format(_clock.Now(), "yyyy-MM-dd'T'HH:mm:ss'Z'")},
                           {"parameters", nlohmann::json::object()}};
    for (const auto& [key, value] : parameters) line["parameters"][key] = value;
    // Text from the game may hold broken UTF-8; it is replaced rather than failing the event.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // A short write or failed flush counts the event as dropped, but the file stays open and the
    // next event is still tried.
    if (std::fwrite(text.data(), 1, text.size(), _file) != text.size() || std::fflush(_file) != 0) {
        ++_dropped;
        Log::Error("Analytics: cannot write to {}: {}", _path.string(), std::strerror(errno));
    }
}

} // namespace engine::platform
