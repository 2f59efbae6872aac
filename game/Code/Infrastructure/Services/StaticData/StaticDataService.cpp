/*
 * Fetches the game's data asset and answers lookups on it. Load copies the window and tutorial
 * lists into maps by key, and GetWindow and TryGetTutorial read only those maps. The player,
 * enemy, rotator and balance records are reached in the asset itself through Loaded, which asserts
 * that there is one.
 */
#include "Code/Infrastructure/Services/StaticData/StaticDataService.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

namespace Tamblor::Code::Infrastructure::Services::StaticData {

namespace SD = Infrastructure::StaticData;

// False covers two outcomes: without an asset, Data() is null and both maps are empty; with a
// repeated key, everything is still usable.
bool StaticDataService::Load() {
    _assetProvider.Load();
    _data = _assetProvider.GetGameStaticData();
    // Emplace never overwrites, so without clearing, a second Load would keep the old entries and
    // report their keys as repeated.
    _windows.clear();
    _tutorialWindows.clear();
    if (!_data) {
        engine::Log::Error("GameStaticData: the asset provider gave no asset");
        return false;
    }
    bool clean = true;
    // Each key must be listed once; a second entry is content gone wrong, and the first one wins.
    for (size_t i = 0; i < _data->Windows().size(); ++i) {
        const SD::WindowConfig& config = _data->Windows()[i];
        // If entries 0 and 2 share an ID, the emplace at i = 2 inserts nothing and returns false
        // in second: index 2 is logged and entry 0 stays.
        if (!_windows.emplace(config.ID, config).second) {
            engine::Log::Error("GameStaticData: _windows[{}]: window {} is listed twice; the first entry is used", i,
                               Data::ToText(config.ID));
            clean = false;
        }
    }
    for (size_t i = 0; i < _data->TutorialWindows().size(); ++i) {
        const SD::TutorialWindowConfig& config = _data->TutorialWindows()[i];
        if (!_tutorialWindows.emplace(config.sceneID, config).second) {
            engine::Log::Error(
                "GameStaticData: _tutorialWindows[{}]: level {} is listed twice; the first entry is used", i,
                Data::ToText(config.sceneID));
            clean = false;
        }
    }
    return clean;
}

void StaticDataService::SetNewBalanceData(const SD::BalanceStaticData& balanceData) {
    Loaded().SetNewBalanceData(balanceData);
}

// The pointer leads into the map and stays valid until the next Load clears it.
const SD::WindowConfig* StaticDataService::GetWindow(Data::WindowID id) const {
    auto it = _windows.find(id);
    return it == _windows.end() ? nullptr : &it->second;
}

// The output is overwritten on a miss too, so nothing the caller had put in it survives.
bool StaticDataService::TryGetTutorial(Data::SceneID sceneID, SD::TutorialWindowConfig& config) const {
    auto it = _tutorialWindows.find(sceneID);
    config = it == _tutorialWindows.end() ? SD::TutorialWindowConfig{} : it->second;
    return it != _tutorialWindows.end();
}

const SD::PlayerStaticData& StaticDataService::GetPlayerStaticData() const { return Loaded().PlayerStaticData(); }
const SD::EnemyStaticData& StaticDataService::GetEnemyStaticData() const { return Loaded().EnemyStaticData(); }
const SD::MapRotatorStaticData& StaticDataService::GetRotatorStaticData() const {
    return Loaded().MapRotatorStaticData();
}

SD::BalanceStaticData& StaticDataService::GetBalanceStaticData() {
    // The settings change a field of this record and hand it back through SetNewBalanceData.
    return Loaded().BalanceStaticData();
}

SD::GameStaticData& StaticDataService::Loaded() const {
    ENGINE_ASSERT(_data, "the static data is used before Load");
    return *_data;
}

} // namespace Tamblor::Code::Infrastructure::Services::StaticData
