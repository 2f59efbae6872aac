/*
 * Sets the node to its start scale on the first frame and tweens it to 1, with length and easing
 * chosen at that moment, so a later settings change leaves a running pop-in alone.
 */
#include "Code/UI/Components/WindowAppear.h"

#include "Code/Infrastructure/Services/Accessibility/IAccessibilityService.h"

#include "engine/tween/NodeTweens.h"

#include <algorithm>

namespace Tamblor::Code::UI::Components {

float WindowAppear::Duration() const {
    const bool reduced = _accessibility && _accessibility->Settings().reducedMotion;
    // The cap can only shorten: 0.22 becomes 0.08, while a content value of 0.05 stays 0.05.
    return reduced ? std::min(_duration, REDUCED_MOTION_DURATION) : _duration;
}

void WindowAppear::OnFirstFrame() {
    const bool reduced = _accessibility && _accessibility->Settings().reducedMotion;
    GetNode().SetLocalScale({START_SCALE, START_SCALE, 1});
    _tween = engine::tween::Scale(GetNode(), 1.0f, Duration())
                 .SetEase(reduced ? engine::tween::Ease::Linear : engine::tween::Ease::OutBack)
                 .SetUpdate(engine::tween::UpdateMode::Unscaled);
}

void WindowAppear::OnDestroyed() {
    if (_tween) _tween.Kill(false);
}

} // namespace Tamblor::Code::UI::Components
