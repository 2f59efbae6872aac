/*
 * Gathers the nodes to mirror at creation, records their authored rect values, and rewrites the
 * rects from those records when the accessibility settings change. Entry i of _authored belongs to
 * entry i of _mirrored, so the two lists must keep the same length and order. Starting from the
 * records keeps repeated calls from adding up.
 */
#include "Code/UI/Components/HandednessLayout.h"

#include "engine/ui/RectTransform.h"

namespace Tamblor::Code::UI::Components {

void HandednessLayout::OnCreated() {
    for (auto& parent : _mirrorBelow)
        if (engine::Node* node = parent.Get())
            for (auto* rect : node->GetComponentsInChildren<engine::ui::RectTransform>(true))
                if (&rect->GetNode() != node) _mirrored.emplace_back(&rect->GetNode());
    for (auto& handle : _mirrored) {
        Authored a{};
        if (engine::Node* node = handle.Get())
            if (auto* rect = node->GetComponent<engine::ui::RectTransform>())
                a = {rect->anchorMin, rect->anchorMax, rect->pivot, rect->anchoredPosition};
        // Pushed even when the node or its rect is missing, as zeros, so that later indices still
        // match.
        _authored.push_back(a);
    }
    if (!_accessibility) return;
    _accessibility->OnChanged.Subscribe(this, &HandednessLayout::Apply);
    Apply(_accessibility->Settings());
}

void HandednessLayout::OnDestroyed() {
    if (_accessibility) _accessibility->OnChanged.Unsubscribe(this, &HandednessLayout::Apply);
}

void HandednessLayout::Apply(const Infrastructure::Services::Accessibility::AccessibilitySettings& settings) {
    const bool mirror = settings.leftHanded;
    for (size_t i = 0; i < _mirrored.size(); ++i) {
        engine::Node* node = _mirrored[i].Get();
        auto* rect = node ? node->GetComponent<engine::ui::RectTransform>() : nullptr;
        if (!rect) continue;
        const Authored& a = _authored[i];
        // Minimum and maximum trade places: anchors 0.1 to 0.3 become 0.7 to 0.9, which keeps the
        // minimum on the left.
        rect->anchorMin = mirror ? engine::Vec2{1 - a.anchorMax.x, a.anchorMin.y} : a.anchorMin;
        rect->anchorMax = mirror ? engine::Vec2{1 - a.anchorMin.x, a.anchorMax.y} : a.anchorMax;
        rect->pivot = mirror ? engine::Vec2{1 - a.pivot.x, a.pivot.y} : a.pivot;
        rect->anchoredPosition =
            mirror ? engine::Vec2{-a.anchoredPosition.x, a.anchoredPosition.y} : a.anchoredPosition;
    }
    _isMirrored = mirror;
}

} // namespace Tamblor::Code::UI::Components
