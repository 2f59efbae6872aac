/*
 * Loads text and JSON under limits on size and nesting, reporting failures as a message instead of
 * throwing. ReadJsonFile chains the other two functions, so the parser sees nothing larger than
 * maxBytes.
 */
#include "engine/render/JsonFile.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace engine::render {

// The size comes from seeking to the end, so an oversized file is refused before out is resized.
bool ReadTextFile(const std::string& path, std::string& out, std::string& error, size_t maxBytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open '" + path + "'";
        return false;
    }
    in.seekg(0, std::ios::end);
    auto size = in.tellg();
    if (size < 0 || static_cast<size_t>(size) > maxBytes) {
        error = "'" + path + "' is larger than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    in.seekg(0);
    out.assign(static_cast<size_t>(size), '\0');
    in.read(out.data(), size);
    return true;
}

bool ReadJsonFile(const std::string& path, nlohmann::json& out, std::string& error, size_t maxBytes, int maxDepth) {
    std::string text;
    return ReadTextFile(path, text, error, maxBytes) && ParseJsonText(text, path, out, error, maxDepth);
}

bool ParseJsonText(const std::string& text, const std::string& path, nlohmann::json& out, std::string& error,
                   int maxDepth) {
    bool tooDeep = false;
    // The parser passes 0 for the outermost container, so in [[1]] the number has depth 2 and
    // fails a maxDepth of 1.
    auto guard = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > maxDepth) tooDeep = true;
        return !tooDeep;
    };
    out = nlohmann::json::parse(text, guard, false);
    // Tested before is_discarded, because the guard's refusal also discards values and would
    // otherwise be reported as invalid JSON.
    if (tooDeep) {
        error = "'" + path + "' is nested deeper than " + std::to_string(maxDepth) + " levels";
        return false;
    }
    if (out.is_discarded()) {
        error = "'" + path + "' is not valid JSON";
        return false;
    }
    return true;
}

} // namespace engine::render
