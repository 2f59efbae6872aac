/*
 * Gathers the tuning records and window tables into one object that GameStaticDataReader fills as
 * a friend and other code reads by reference. The balance record alone can be changed afterwards,
 * either in place through the non-const getter or as a whole through SetNewBalanceData. The
 * references point into this object and are valid no longer than it lives.
 */
#pragma once
#include "Code/Infrastructure/StaticData/BalanceStaticData.h"
#include "Code/Infrastructure/StaticData/EnemyStaticData.h"
#include "Code/Infrastructure/StaticData/MapRotatorStaticData.h"
#include "Code/Infrastructure/StaticData/PlayerStaticData.h"
#include "Code/Infrastructure/StaticData/TutorialWindowConfig.h"
#include "Code/Infrastructure/StaticData/WindowConfig.h"

#include <vector>

namespace Tamblor::Code::Infrastructure::StaticData {

/// Every tuning value and window template of the game, authored as content ("GameStaticData").
class GameStaticData {
public:
    const std::vector<WindowConfig>& Windows() const { return _windows; }
    const std::vector<TutorialWindowConfig>& TutorialWindows() const { return _tutorialWindows; }
    // The StaticData:: qualifier is needed because the getter has the same name as its type and
    // hides it inside the class.
    const StaticData::PlayerStaticData& PlayerStaticData() const { return _playerStaticData; }
    const StaticData::EnemyStaticData& EnemyStaticData() const { return _enemyStaticData; }
    const StaticData::MapRotatorStaticData& MapRotatorStaticData() const { return _mapRotatorStaticData; }
    const StaticData::BalanceStaticData& BalanceStaticData() const { return _balanceStaticData; }
    StaticData::BalanceStaticData& BalanceStaticData() { return _balanceStaticData; }
    /// Nothing reads it; the concrete mixer has its own limit.
    int32_t MaxConcreteLumpCount() const { return _maxConcreteLumpCount; }

    // Assigns over the existing record, so references taken earlier see the new values.
    void SetNewBalanceData(const StaticData::BalanceStaticData& newBalanceData) { _balanceStaticData = newBalanceData; }

private:
    friend class GameStaticDataReader;
    std::vector<WindowConfig> _windows;
    std::vector<TutorialWindowConfig> _tutorialWindows;
    StaticData::PlayerStaticData _playerStaticData;
    StaticData::EnemyStaticData _enemyStaticData;
    StaticData::MapRotatorStaticData _mapRotatorStaticData;
    StaticData::BalanceStaticData _balanceStaticData;
    int32_t _maxConcreteLumpCount = 50;
};

} // namespace Tamblor::Code::Infrastructure::StaticData
