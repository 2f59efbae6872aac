/*
 * Stores the level's objects as handles and turns them back into typed pointers on request.
 * Component entries share one base handle type, so each getter casts down to the type its setter
 * accepted. These bodies live here, not in the header, because converting to and from the base
 * needs the complete classes included below.
 */
#include "Code/Infrastructure/Services/SceneContext/SceneContextService.h"

#include "Code/Runtime/Environment/MapRotator.h"
#include "Code/UI/Components/BoostersHUD.h"
#include "Code/UI/Components/PlayerHUD.h"
#include "Code/Runtime/Player/PlayerCharacter.h"
#include "Code/Runtime/Systems/GameProcess/CollectablesTracker.h"
#include "Code/Runtime/Systems/GameProcess/LevelBalance.h"
#include "Code/Runtime/Systems/GameProcess/WinLoseTracker.h"

namespace Tamblor::Code::Infrastructure::Services::SceneContext {

// Builds a new list on every call and leaves out nodes that have been destroyed since
// registration. Three registered points with one destroyed give two, and with all destroyed the
// result is an empty list, not nullopt. The pointers are a snapshot, so ask again rather than keep
// the list.
std::optional<std::vector<engine::Node*>> SceneContextService::EnemySpawnPoints() const {
    if (!_enemySpawnPoints) return std::nullopt;
    std::vector<engine::Node*> points;
    for (auto& handle : *_enemySpawnPoints)
        if (engine::Node* node = handle.Get()) points.push_back(node);
    return points;
}

void SceneContextService::SetEnemySpawnPoints(std::optional<std::vector<engine::Node*>> enemySpawnPoints) {
    // An absent list clears the entry, so that EnemySpawnPoints answers nullopt; an empty one is
    // stored as it is.
    if (!enemySpawnPoints) {
        _enemySpawnPoints.reset();
        return;
    }
    // Replaces the earlier list and makes one handle from each raw pointer in the range, in the
    // same order.
    _enemySpawnPoints.emplace(enemySpawnPoints->begin(), enemySpawnPoints->end());
}

// The cast is unchecked and holds only because SetMapRotator is the sole writer of this handle; a
// null from the handle stays null. The other component getters rest on the same pairing with their
// setters.
Runtime::Environment::MapRotator* SceneContextService::MapRotator() const {
    return static_cast<Runtime::Environment::MapRotator*>(_mapRotator.Get());
}

void SceneContextService::SetMapRotator(Runtime::Environment::MapRotator* level) { _mapRotator = level; }

UI::Components::PlayerHUD* SceneContextService::PlayerHUD() const {
    return static_cast<UI::Components::PlayerHUD*>(_playerHUD.Get());
}

void SceneContextService::SetPlayerHUD(UI::Components::PlayerHUD* playerHUD) { _playerHUD = playerHUD; }

UI::Components::BoostersHUD* SceneContextService::BoostersHUD() const {
    return static_cast<UI::Components::BoostersHUD*>(_boostersHUD.Get());
}

void SceneContextService::SetBoostersHUD(UI::Components::BoostersHUD* boostersHUD) { _boostersHUD = boostersHUD; }

Runtime::Player::PlayerCharacter* SceneContextService::PlayerCharacter() const {
    return static_cast<Runtime::Player::PlayerCharacter*>(_playerCharacter.Get());
}

// The scene context component does not write this entry, so registering a new level leaves it as
// it was until this is called.
void SceneContextService::SetPlayerCharacter(Runtime::Player::PlayerCharacter* player) { _playerCharacter = player; }

Runtime::Systems::GameProcess::LevelBalance* SceneContextService::LevelBalance() const {
    return static_cast<Runtime::Systems::GameProcess::LevelBalance*>(_levelBalance.Get());
}

Runtime::Systems::GameProcess::WinLoseTracker* SceneContextService::WinLoseTracker() const {
    return static_cast<Runtime::Systems::GameProcess::WinLoseTracker*>(_winLoseTracker.Get());
}

Runtime::Systems::GameProcess::CollectablesTracker* SceneContextService::CollectablesTracker() const {
    return static_cast<Runtime::Systems::GameProcess::CollectablesTracker*>(_collectablesTracker.Get());
}

void SceneContextService::SetWinLose(Runtime::Systems::GameProcess::WinLoseTracker* winLoseTracker) {
    _winLoseTracker = winLoseTracker;
}

void SceneContextService::SetLevelBalance(Runtime::Systems::GameProcess::LevelBalance* levelBalance) {
    _levelBalance = levelBalance;
}

void SceneContextService::SetCollectablesTracker(
    Runtime::Systems::GameProcess::CollectablesTracker* collectablesTracker) {
    _collectablesTracker = collectablesTracker;
}

} // namespace Tamblor::Code::Infrastructure::Services::SceneContext
