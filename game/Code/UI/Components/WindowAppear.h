#pragma once
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/tween/TweenHandle.h"

namespace Tamblor::Code::Infrastructure::Services::Accessibility {
class IAccessibilityService;
}

namespace Tamblor::Code::UI::Components {

/// Pops its node in when the window first shows: a short grow on real time, so it plays over a frozen
/// level too. With reduced motion the grow is shorter and plain.
class WindowAppear final : public engine::Component, public engine::di::Injectable<WindowAppear> {
public:
    static constexpr float REDUCED_MOTION_DURATION = 0.08f;
    static constexpr float START_SCALE = 0.85f;

    void Construct(Infrastructure::Services::Accessibility::IAccessibilityService& accessibility) {
        _accessibility = &accessibility;
    }
    /// Content fields: "_duration" (seconds of the full pop-in).
    static void DescribeFields(engine::assets::ComponentType<WindowAppear>& type) {
        type.Field("_duration", &WindowAppear::_duration);
    }

    /// Seconds the pop-in lasts with the player's current settings.
    float Duration() const;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    float _duration = 0.22f;
    engine::tween::TweenHandle _tween;
    Infrastructure::Services::Accessibility::IAccessibilityService* _accessibility = nullptr;
};

} // namespace Tamblor::Code::UI::Components
