#pragma once

namespace Tamblor::Code::UI::Components {

/// One permission of the tutorial for a scripted turn of the wheel.
struct RotateState {
    bool CanRotate = false;
    /// The way the finger must turn the wheel for the scripted turn to play.
    bool RotateClockwise = false;
    /// The angle the scripted turn goes to, degrees.
    float TutorialRotationAngle = 0;
};

} // namespace Tamblor::Code::UI::Components
