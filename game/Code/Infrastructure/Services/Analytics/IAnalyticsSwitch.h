#pragma once

namespace Tamblor::Code::Infrastructure::Services::Analytics {

/// The player's analytics choice (on unless switched off), kept under its own preference key. While it
/// is off no event is written anywhere.
class IAnalyticsSwitch {
public:
    virtual ~IAnalyticsSwitch() = default;
    virtual bool IsAnalyticsEnabled() const = 0;
    /// Stored at once.
    virtual void SetAnalyticsEnabled(bool enabled) = 0;
};

} // namespace Tamblor::Code::Infrastructure::Services::Analytics
