#pragma once
#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::tilemap {

/// Limits applied to a data file before it is parsed, so a hostile or broken file cannot exhaust
/// the stack or memory.
struct JsonLimits {
    size_t maxBytes = 8u << 20;
    int maxDepth = 64;
};

/// Reads a whole file of at most limits.maxBytes; false with a message naming the file otherwise.
bool ReadTextFile(const std::string& path, std::string& out, std::string& error, JsonLimits limits = {});

/// Checks size and nesting depth, then parses. On failure returns false and writes
/// "<source>: <what is wrong>" to error. Never throws.
bool ParseJson(std::string_view text, const std::string& source, nlohmann::json& out, std::string& error,
               JsonLimits limits = {});

} // namespace engine::tilemap
