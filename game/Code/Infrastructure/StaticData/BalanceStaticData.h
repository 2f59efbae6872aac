#pragma once
#include <cstdint>

namespace Tamblor::Code::Infrastructure::StaticData {

/// Economy and level tuning. The settings window may change the rotator padding during a run.
class BalanceStaticData {
public:
    int32_t MaxNailsPerLevel() const { return _maxNailsPerLevel; }
    /// Levels listed by the level selection; winning the level with SceneID this + 1 starts random levels.
    int32_t TotalLevelsNumber() const { return _totalLevelsNumber; }
    int32_t LevelsPerPage() const { return _levelsPerPage; }
    /// How far the rotation wheel's touch area reaches beyond its image, on every side.
    int32_t RotatorRaycastPadding() const { return _rotatorRaycastPadding; }
    int32_t LevelRewardAmount() const { return _levelRewardAmount; }
    int32_t NailCost() const { return _nailCost; }
    int32_t NailPurchaseAmount() const { return _nailPurchaseAmount; }
    int32_t RemoveNailCost() const { return _removeNailCost; }
    int32_t PullerPurchaseAmount() const { return _pullerPurchaseAmount; }
    /// The lose window offers a skip once the attempt number exceeds this.
    int32_t LevelBattleNumberToSkip() const { return _levelBattleNumberToSkip; }
    /// Coins the pause window's hint (the next move of the level's solution) costs.
    int32_t HintCost() const { return _hintCost; }

    void SetRaycast(int32_t newPadding) { _rotatorRaycastPadding = newPadding; }

    bool operator==(const BalanceStaticData&) const = default;

private:
    friend class GameStaticDataReader;
    int32_t _maxNailsPerLevel = 3;
    int32_t _totalLevelsNumber = 4;
    int32_t _levelsPerPage = 4;
    int32_t _rotatorRaycastPadding = 40;
    int32_t _levelRewardAmount = 3;
    int32_t _nailCost = 1;
    int32_t _nailPurchaseAmount = 3;
    int32_t _removeNailCost = 1;
    int32_t _pullerPurchaseAmount = 3;
    int32_t _levelBattleNumberToSkip = 5;
    int32_t _hintCost = 2;
};

} // namespace Tamblor::Code::Infrastructure::StaticData
