/*
 * Gathers load problems up to a fixed cap and counts the rest, then renders them as text or log
 * lines. The kept list and the dropped count belong together: output mentions both, and clearing
 * resets both.
 */
#include "engine/assets/DataErrors.h"

#include "engine/core/Log.h"

namespace engine::assets {

std::string DataError::ToString() const {
    std::string out = file;
    if (!field.empty()) out += ": " + field;
    return out + ": " + message;
}

void DataErrors::Add(std::string file, std::string field, std::string message) {
    // With 35 reports, 32 are kept and _dropped becomes 3, so Text ends with "(3 more)".
    if (_errors.size() >= MAX_ERRORS) {
        ++_dropped;
        return;
    }
    _errors.push_back({std::move(file), std::move(field), std::move(message)});
}

std::string DataErrors::Text() const {
    std::string out;
    for (auto& e : _errors) {
        if (!out.empty()) out += '\n';
        out += e.ToString();
    }
    if (_dropped) out += "\n(" + std::to_string(_dropped) + " more)";
    return out;
}

void DataErrors::Log() const {
    for (auto& e : _errors) engine::Log::Error(e.ToString());
    if (_dropped) engine::Log::Error("({} more errors)", _dropped);
}

void DataErrors::LogWarnings(const std::string& outcome) const {
    // The outcome is appended with no separator, so it must bring its own.
    for (auto& e : _errors) engine::Log::Warning("{}{}", e.ToString(), outcome);
    if (_dropped) engine::Log::Warning("({} more problems)", _dropped);
}

void DataErrors::Clear() {
    _errors.clear();
    _dropped = 0;
}

} // namespace engine::assets
