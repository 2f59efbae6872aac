#pragma once
#include <cstdint>

namespace Tamblor::Code::Runtime::Systems::GameProcess {

/// A coin was picked up. Kept as a record for the collectables code; analytics has no event for it.
struct CoinCollectedEvent {
    explicit CoinCollectedEvent(int32_t coinNumber) : CoinNumber(coinNumber) {}
    int32_t CoinNumber;
};

} // namespace Tamblor::Code::Runtime::Systems::GameProcess
