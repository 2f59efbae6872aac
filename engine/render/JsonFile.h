#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>

namespace engine::render {

/// Reads a JSON file no bigger than maxBytes and no deeper than maxDepth; on failure returns false and
/// an error naming the file.
bool ReadJsonFile(const std::string& path, nlohmann::json& out, std::string& error, size_t maxBytes = 4u << 20,
                  int maxDepth = 32);
/// Reads a whole file no bigger than maxBytes; on failure returns false and an error naming the file.
bool ReadTextFile(const std::string& path, std::string& out, std::string& error, size_t maxBytes = 4u << 20);
/// Parses JSON text no deeper than maxDepth; `source` names it in the error.
bool ParseJsonText(const std::string& text, const std::string& source, nlohmann::json& out, std::string& error,
                   int maxDepth = 32);

} // namespace engine::render
