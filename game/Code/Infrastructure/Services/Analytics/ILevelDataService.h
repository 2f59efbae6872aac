#pragma once
#include <cstdint>

namespace Tamblor::Code::Infrastructure::Services::Analytics {

/// Session and level statistics (attempt number, play time). Only the boot's entry point is declared
/// so far; the statistics service adds the rest.
class ILevelDataService {
public:
    virtual ~ILevelDataService() = default;
    /// Once at boot, after the progress record is loaded.
    virtual void Init() = 0;
    /// One more attempt at the current level, saved at once.
    virtual void UpdateLevelBattleNumber() = 0;
    /// The attempt number at the current level.
    virtual int32_t GetLevelBattleNumber() const = 0;
};

} // namespace Tamblor::Code::Infrastructure::Services::Analytics
