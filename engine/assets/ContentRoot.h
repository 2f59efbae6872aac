#pragma once
#include "engine/assets/DataErrors.h"
#include "engine/assets/JsonReader.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::assets {

/// The folder data assets are read from, by relative path ("templates/Player.json"). Paths come from
/// content and saves, so only plain relative paths inside the folder are accepted.
class ContentRoot {
public:
    explicit ContentRoot(std::filesystem::path root);

    const std::filesystem::path& Root() const { return _root; }
    /// Whether a path is relative, non-empty and stays inside the folder (no "..", no backslash, no NUL).
    static bool IsSafe(std::string_view relative);
    /// The full path, or nullopt for an unsafe path.
    std::optional<std::filesystem::path> Resolve(std::string_view relative) const;
    /// How messages name the file: the folder's own name, then the path ("content/templates/Player.json").
    std::string DisplayName(std::string_view relative) const;
    bool Exists(std::string_view relative) const;
    /// Reads a text asset of at most maxBytes; errors name the file.
    std::optional<std::string> ReadText(std::string_view relative, DataErrors& errors, size_t maxBytes) const;
    /// Reads a JSON asset through the capped reader; errors name the file.
    std::optional<nlohmann::json> ReadJson(std::string_view relative, DataErrors& errors, JsonLimits limits = {}) const;

private:
    std::filesystem::path _root;
    std::string _rootName;
};

} // namespace engine::assets
