#pragma once
#include "engine/di/Fwd.h"

namespace engine::di {

/// Something that receives its dependencies through one injection method after it exists (components).
/// Implement it through Injectable<Self>, which deduces the method's parameters.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    /// Called once by the container, before the object is used.
    virtual void InjectFrom(Container& container) = 0;
};

} // namespace engine::di
