#pragma once
#include <cstdint>
#include <string>

namespace Tamblor::Code::Runtime::Systems::GameProcess {

/// One blueprint position's state: the crate kind it expects, and the crate recorded there (UID 0: none).
struct BPObjectData {
    std::string ID;
    bool InPlace = false;
    int32_t UID = 0;

    bool operator==(const BPObjectData&) const = default;
};

} // namespace Tamblor::Code::Runtime::Systems::GameProcess
