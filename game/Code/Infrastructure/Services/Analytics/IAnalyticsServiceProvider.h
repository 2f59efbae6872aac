#pragma once
#include "Code/Infrastructure/Services/Analytics/AnalyticsParameter.h"

#include <string>

namespace Tamblor::Code::Infrastructure::Services::Analytics {

/// Hands finished events to an analytics SDK whose reporter is TProvider.
template <class TProvider> class IAnalyticsServiceProvider {
public:
    virtual ~IAnalyticsServiceProvider() = default;
    /// The reporter must outlive the provider.
    virtual void Initialize(TProvider& provider) = 0;
    virtual void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
};

} // namespace Tamblor::Code::Infrastructure::Services::Analytics
