#pragma once
#include "engine/assets/DataErrors.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::assets {

/// Caps checked before any parsing, so a hostile file cannot exhaust memory or the stack.
struct JsonLimits {
    size_t maxBytes = 8u << 20;
    int maxDepth = 64;
};

/// The one way data files are read: size and nesting are capped before parsing; every failure is
/// reported with the file's name.
class JsonReader {
public:
    /// Parses text that came from `file` (the name is only for messages).
    static std::optional<nlohmann::json> Parse(std::string_view text, const std::string& file, DataErrors& errors,
                                               JsonLimits limits = {});
    /// Reads and parses a file; `displayName` names it in messages.
    static std::optional<nlohmann::json> ReadFile(const std::filesystem::path& path, const std::string& displayName,
                                                  DataErrors& errors, JsonLimits limits = {});
    /// Reads a whole file of at most maxBytes; reports missing, unreadable or oversized files.
    static std::optional<std::string> ReadText(const std::filesystem::path& path, const std::string& displayName,
                                               DataErrors& errors, size_t maxBytes);
    /// Deepest nesting of arrays and objects in the text, strings skipped (no parsing).
    static int NestingDepth(std::string_view text);
};

} // namespace engine::assets
