/*
 * Resolves a path by matching its first part against the roots and handing the rest to Node::Find.
 */
#include "engine/core/Scene.h"

#include "engine/core/Component.h"

namespace engine {

Scene::~Scene() = default;

Node* Scene::Find(std::string_view path) const {
    // Empty and "." parts are skipped, as Node::Find skips them.
    while (path.substr(0, 2) == "./" || path.substr(0, 1) == "/") path.remove_prefix(path.front() == '/' ? 1 : 2);
    if (path.empty() || path == ".") return nullptr;
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& root : _roots) {
        if (root->Name() != head) continue;
        if (slash == std::string_view::npos) return root.get();
        // A miss below this root moves on to the next, so several roots may share a name.
        if (Node* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

} // namespace engine
