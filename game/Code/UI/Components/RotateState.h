#pragma once

namespace Tamblor::Code::UI::Components {

/// One permission of the tutorial for a scripted turn of the wheel.
struct RotateState {
    bool CanRotate = false;
    /// Carried for the tutorial; the wheel does not read it.
    bool RotateClockwise = false;
    /// The angle the scripted turn goes to, degrees.
    float TutorialRotationAngle = 0;
};

} // namespace Tamblor::Code::UI::Components
