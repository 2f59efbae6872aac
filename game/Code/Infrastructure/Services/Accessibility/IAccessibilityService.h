#pragma once
#include "engine/core/Event.h"

namespace Tamblor::Code::Infrastructure::Services::Accessibility {

/// The player's comfort switches. They are kept apart from the progress record, under their own
/// preference key, so the stored progress text keeps its exact format.
struct AccessibilitySettings {
    bool haptics = true;
    /// One camera framing for every angle, no decorative tweens, short window animations.
    bool reducedMotion = false;
    /// The wheel and the boosters on the left, the rest mirrored.
    bool leftHanded = false;

    bool operator==(const AccessibilitySettings&) const = default;
};

class IAccessibilityService {
public:
    virtual ~IAccessibilityService() = default;
    virtual const AccessibilitySettings& Settings() const = 0;
    /// Stores the switches at once and tells the listeners.
    virtual void SetHaptics(bool on) = 0;
    virtual void SetReducedMotion(bool on) = 0;
    virtual void SetLeftHanded(bool on) = 0;

    engine::Event<const AccessibilitySettings&> OnChanged;
};

} // namespace Tamblor::Code::Infrastructure::Services::Accessibility
