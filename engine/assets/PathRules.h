#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine::assets {

/// Whether a character may stand in a plain name: a letter or digit of ASCII, or '_'.
bool IsPlainNameChar(char c);
/// Whether a name written in a data file can safely become part of a path or a file name: 1 to
/// `maxLength` plain-name characters, so no separator, dot or other punctuation.
bool IsPlainName(std::string_view name, size_t maxLength = 64);

/// Whether a path written in a data file is plain, relative and stays inside its folder: not empty, no
/// leading slash, no ".." part, no backslash, no NUL, no drive letter.
bool IsPlainRelativePath(std::string_view relative);

/// The file a data file names relative to `folder`, or nullopt when the path is not plain or leads
/// outside the folder once links are followed. Never throws.
std::optional<std::filesystem::path> ResolveInsideFolder(const std::filesystem::path& folder,
                                                         std::string_view relative);

} // namespace engine::assets
