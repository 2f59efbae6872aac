#pragma once
#include <cstdint>

namespace Tamblor::Code::Infrastructure::Services::Analytics {

/// Session and level statistics: the attempt number at the current level (saved in the progress record
/// at every change) and the play time in whole minutes of real time.
class ILevelDataService {
public:
    virtual ~ILevelDataService() = default;
    /// Once at boot, after the progress record is loaded: takes the stored attempt number and minutes.
    virtual void Init() = 0;
    /// One more attempt (the character died, or the level was restarted); saved at once.
    virtual void UpdateLevelBattleNumber() = 0;
    /// Back to the first attempt (the level was won); saved at once.
    virtual void ClearLevelBattleNumber() = 0;
    /// The attempt number at the current level, from 1.
    virtual int32_t GetLevelBattleNumber() const = 0;
};

} // namespace Tamblor::Code::Infrastructure::Services::Analytics
