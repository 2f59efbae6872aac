#pragma once
#include "Code/Infrastructure/Data/SceneID.h"
#include "Code/Infrastructure/Data/WindowID.h"
#include "Code/Infrastructure/StaticData/GameStaticData.h"

#include <optional>

namespace Tamblor::Code::Infrastructure::Services::StaticData {

/// The loaded static data, its window and tutorial tables, and the level last won in this run.
/// Loaded once at boot, before any other operation is used.
class IStaticDataService {
public:
    virtual ~IStaticDataService() = default;
    /// The loaded asset; nullptr before Load.
    virtual Infrastructure::StaticData::GameStaticData* Data() const = 0;
    /// The level last won in this run (not saved); none at start.
    virtual std::optional<Data::SceneID> LastCompleteLevel() const = 0;
    /// Loads the asset and indexes its tables. False when a table lists a key twice (logged; the first
    /// entry is kept and the rest of the table is still indexed).
    virtual bool Load() = 0;
    virtual void SetLastCompleteLevel(std::optional<Data::SceneID> level) = 0;
    /// Replaces the asset's balance record (the settings change a field of it first).
    virtual void SetNewBalanceData(const Infrastructure::StaticData::BalanceStaticData& balanceData) = 0;
    /// The window of that key, or nullptr when the table has none.
    virtual const Infrastructure::StaticData::WindowConfig* GetWindow(Data::WindowID id) const = 0;
    /// True and the level's tutorial card; false and an empty configuration (BootstrapScene, no window).
    virtual bool TryGetTutorial(Data::SceneID sceneID,
                                Infrastructure::StaticData::TutorialWindowConfig& config) const = 0;
    virtual const Infrastructure::StaticData::PlayerStaticData& GetPlayerStaticData() const = 0;
    virtual const Infrastructure::StaticData::EnemyStaticData& GetEnemyStaticData() const = 0;
    virtual const Infrastructure::StaticData::MapRotatorStaticData& GetRotatorStaticData() const = 0;
    virtual Infrastructure::StaticData::BalanceStaticData& GetBalanceStaticData() = 0;
};

} // namespace Tamblor::Code::Infrastructure::Services::StaticData
