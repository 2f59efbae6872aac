/*
 * Decides which names and paths from data files may be used to reach the disk. The name and path
 * checks look at text alone, while ResolveInsideFolder adds a check against the file system, since
 * links cannot be seen in the text.
 */
#include "engine/assets/PathRules.h"

#include <algorithm>
#include <system_error>

namespace engine::assets {

namespace fs = std::filesystem;

// Spelled out as ASCII ranges so that the result does not depend on the locale, as isalnum would.
bool IsPlainNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsPlainName(std::string_view name, size_t maxLength) {
    return !name.empty() && name.size() <= maxLength && std::all_of(name.begin(), name.end(), IsPlainNameChar);
}

bool IsPlainRelativePath(std::string_view relative) {
    if (relative.empty() || relative.front() == '/') return false;
    if (relative.find('\\') != std::string_view::npos || relative.find('\0') != std::string_view::npos) return false;
    if (relative.size() >= 2 && relative[1] == ':') return false; // a drive letter
    std::string_view rest = relative;
    while (true) {
        size_t slash = rest.find('/');
        // Whole parts are compared, so "a/../b" is refused even though it would stay inside, while
        // "a..b" is accepted as an ordinary name.
        if (rest.substr(0, slash) == "..") return false;
        if (slash == std::string_view::npos) break;
        rest = rest.substr(slash + 1);
    }
    return true;
}

std::optional<fs::path> ResolveInsideFolder(const fs::path& folder, std::string_view relative) {
    if (!IsPlainRelativePath(relative)) return std::nullopt;
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(folder.empty() ? fs::path(".") : folder, ec);
    if (ec) return std::nullopt;
    // weakly_canonical follows links in the part that exists and accepts a missing tail, so a file
    // that does not exist yet still resolves.
    const fs::path file = fs::weakly_canonical(root / fs::path(std::string(relative)), ec);
    if (ec) return std::nullopt;
    // A link inside the folder may still point out of it.
    const fs::path rel = file.lexically_relative(root);
    // With root /data, /data/a.json gives "a.json" and passes; /other/a.json gives
    // "../other/a.json" and is refused. An empty result means no relative path exists between the
    // two.
    if (rel.empty() || *rel.begin() == "..") return std::nullopt;
    return file;
}

} // namespace engine::assets
