/*
 * Maps relative asset names to files under one root and reads them. Text and JSON reads both pass
 * through the same path check, and they report failures under a display name instead of the full
 * disk path.
 */
#include "engine/assets/ContentRoot.h"

#include "engine/assets/PathRules.h"

namespace engine::assets {

ContentRoot::ContentRoot(std::filesystem::path root) : _root(std::move(root)) {
    std::filesystem::path trimmed = _root;
    if (!trimmed.has_filename()) trimmed = trimmed.parent_path(); // "content/" names itself "content"
    _rootName = trimmed.filename().string();
}

bool ContentRoot::IsSafe(std::string_view relative) { return IsPlainRelativePath(relative); }

std::optional<std::filesystem::path> ContentRoot::Resolve(std::string_view relative) const {
    if (!IsSafe(relative)) return std::nullopt;
    // Joining an absolute path would replace _root altogether, so the check has to come first.
    return _root / std::filesystem::path(std::string(relative));
}

std::string ContentRoot::DisplayName(std::string_view relative) const {
    return _rootName.empty() ? std::string(relative) : _rootName + "/" + std::string(relative);
}

bool ContentRoot::Exists(std::string_view relative) const {
    auto path = Resolve(relative);
    std::error_code ec;
    // With the error_code overload a failed lookup yields false instead of throwing; a directory
    // also counts as absent.
    return path && std::filesystem::is_regular_file(*path, ec);
}

std::optional<std::string> ContentRoot::ReadText(std::string_view relative, DataErrors& errors, size_t maxBytes) const {
    auto path = Resolve(relative);
    if (!path) {
        errors.Add(std::string(relative), "", "not a path inside the content folder");
        return std::nullopt;
    }
    return JsonReader::ReadText(*path, DisplayName(relative), errors, maxBytes);
}

std::optional<nlohmann::json> ContentRoot::ReadJson(std::string_view relative, DataErrors& errors,
                                                    JsonLimits limits) const {
    auto text = ReadText(relative, errors, limits.maxBytes);
    // ReadText has already reported the reason, so nothing is added here.
    if (!text) return std::nullopt;
    return JsonReader::Parse(*text, DisplayName(relative), errors, limits);
}

} // namespace engine::assets
