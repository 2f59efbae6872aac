/*
 * Reads node references from JSON into a list of optional paths, where nullopt stands for null. A
 * single reference gives exactly one entry on success.
 */
#include "engine/assets/FieldParsers.h"

namespace engine::assets {
namespace {
// A reference is written as a node path; null is "none".
bool ReadOnePath(const JsonCursor& c, std::vector<std::optional<std::string>>& paths) {
    if (c.IsNull()) {
        paths.emplace_back(std::nullopt);
        return true;
    }
    auto path = c.AsString();
    if (!path) return false;
    paths.push_back(std::move(*path));
    return true;
}
} // namespace

bool ReadPaths(const JsonCursor& c, bool list, std::vector<std::optional<std::string>>& paths) {
    paths.clear();
    if (!list) return ReadOnePath(c, paths);
    if (!c.ExpectArray()) return false;
    bool ok = true;
    // The read stands before "&& ok" so that later elements are still checked and reported after a
    // failure.
    for (size_t i = 0; i < c.Size(); ++i) ok = ReadOnePath(c.At(i), paths) && ok;
    return ok;
}

} // namespace engine::assets
