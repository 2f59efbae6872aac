#pragma once
#include "engine/core/Component.h"

namespace engine::ui {

/// Fades and gates a whole subtree: alpha multiplies into every graphic below, interactable false
/// makes every button and slider below inert, blocksRaycasts false lets the pointer pass through.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// The product of the alphas of the active groups on the node and its ancestors.
    static float EffectiveAlpha(const Node& node);
    static bool AllowsInteraction(const Node& node);
    static bool BlocksRaycasts(const Node& node);
};

} // namespace engine::ui
