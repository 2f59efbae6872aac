/*
 * Combines the settings of all enabled canvas groups on a node and its ancestors.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace engine::ui {

namespace {
// Starts at the node itself; disabled groups are skipped, so they neither fade nor block.
template <class F> void ForGroups(const Node& node, F&& f) {
    for (const Node* n = &node; n; n = n->Parent())
        for (CanvasGroup* g : n->GetComponents<CanvasGroup>())
            if (g->IsEnabled()) f(*g);
}
} // namespace

float CanvasGroup::EffectiveAlpha(const Node& node) {
    float a = 1;
    // Alphas multiply: 0.5 inside 0.5 gives 0.25.
    ForGroups(node, [&](CanvasGroup& g) { a *= std::clamp(g.alpha, 0.0f, 1.0f); });
    return a;
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
    bool ok = true;
    // One group that forbids it is enough; with no groups the answer is true.
    ForGroups(node, [&](CanvasGroup& g) { ok = ok && g.interactable; });
    return ok;
}

bool CanvasGroup::BlocksRaycasts(const Node& node) {
    bool ok = true;
    ForGroups(node, [&](CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
    return ok;
}

} // namespace engine::ui
