#pragma once
#include <string>
#include <utility>

namespace Tamblor::Code::Runtime::Components {

/// A crate was nailed on a blueprint position of its kind.
struct BoxInPlaceEvent {
    explicit BoxInPlaceEvent(std::string boxName) : BoxName(std::move(boxName)) {}
    std::string BoxName;
};

} // namespace Tamblor::Code::Runtime::Components
