/*
 * Searches loaded template data without changing it: components by registered type name, nodes by
 * slash-separated path. Both searches are linear, take the first match in stored order, and return
 * pointers into the template's own vectors, which stay valid as long as that template does.
 */
#include "engine/assets/ObjectTemplate.h"

#include "engine/assets/ComponentRegistry.h"

#include <algorithm>

namespace engine::assets {

const ComponentData* NodeData::FindComponent(std::string_view type) const {
    auto it = std::find_if(components.begin(), components.end(),
                           [type](const ComponentData& c) { return c.info && c.info->name == type; });
    return it == components.end() ? nullptr : &*it;
}

// Goes down one level per name: "Map//./Ground" finds Map among the roots, skips the empty and "."
// parts, then looks for Ground in Map's children. Among siblings of the same name the first is
// taken, with no going back if the rest of the path fails below it. An empty path returns scope
// itself, so nullptr without one.
const NodeData* FindNodeData(const std::vector<NodeData>& roots, std::string_view path, const NodeData* scope) {
    const NodeData* current = scope;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (head.empty() || head == ".") continue;
        const std::vector<NodeData>& candidates = current ? current->children : roots;
        auto it = std::find_if(candidates.begin(), candidates.end(), [&](const NodeData& n) { return n.name == head; });
        if (it == candidates.end()) return nullptr;
        current = &*it;
    }
    return current;
}

} // namespace engine::assets
