#pragma once
#include "Code/Infrastructure/Services/Accessibility/IAccessibilityService.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/di/Injectable.h"

#include <vector>

namespace Tamblor::Code::UI::Components {

/// Mirrors the listed UI nodes left to right while the left-handed layout is on (the wheel and the
/// boosters go under the left thumb), and puts them back when it is switched off. The template's
/// layout is the right-handed one.
class HandednessLayout final : public engine::Component, public engine::di::Injectable<HandednessLayout> {
public:
    void Construct(Infrastructure::Services::Accessibility::IAccessibilityService& accessibility) {
        _accessibility = &accessibility;
    }

    /// Content fields: "_mirrored" (paths of the nodes to mirror; each needs a RectTransform) and
    /// "_mirrorBelow" (nodes whose whole subtree is mirrored, with what the level adds there before it
    /// starts, such as the tutorial's hints beside the wheel).
    static void DescribeFields(engine::assets::ComponentType<HandednessLayout>& type) {
        type.Field("_mirrored", &HandednessLayout::_mirrored).Field("_mirrorBelow", &HandednessLayout::_mirrorBelow);
    }

    bool IsMirrored() const { return _isMirrored; }

    void OnCreated() override;
    void OnDestroyed() override;

private:
    struct Authored {
        engine::Vec2 anchorMin, anchorMax, pivot, anchoredPosition;
    };
    void Apply(const Infrastructure::Services::Accessibility::AccessibilitySettings& settings);

    std::vector<engine::Handle<engine::Node>> _mirrored;
    std::vector<engine::Handle<engine::Node>> _mirrorBelow;
    std::vector<Authored> _authored;
    bool _isMirrored = false;
    Infrastructure::Services::Accessibility::IAccessibilityService* _accessibility = nullptr;
};

} // namespace Tamblor::Code::UI::Components
