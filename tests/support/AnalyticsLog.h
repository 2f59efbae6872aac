#pragma once
// Reads the analytics log a run of the game wrote (one JSON object per line) back into events.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

struct LoggedEvent {
    std::string name;
    std::map<std::string, std::string> parameters;
    std::string Get(const std::string& key) const {
        auto it = parameters.find(key);
        return it == parameters.end() ? "<none>" : it->second;
    }
};

/// Every event in the file, in order; a line that is not an event object becomes an event named
/// "<unreadable>", so a test sees it.
inline std::vector<LoggedEvent> ReadAnalyticsLog(const std::filesystem::path& file) {
    std::vector<LoggedEvent> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        LoggedEvent e;
        if (!j.is_object() || !j.contains("event") || !j["event"].is_string() || !j.contains("parameters") ||
            !j["parameters"].is_object()) {
            e.name = "<unreadable>";
        } else {
            e.name = j["event"].get<std::string>();
            for (const auto& [key, value] : j["parameters"].items())
                e.parameters[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
        events.push_back(std::move(e));
    }
    return events;
}

/// The names of the events, in order.
inline std::vector<std::string> EventNames(const std::vector<LoggedEvent>& events) {
    std::vector<std::string> names;
    for (const LoggedEvent& e : events) names.push_back(e.name);
    return names;
}

} // namespace testing_support
