/*
 * Fills the level's nail budget and prices from the balance record, lets the level's map override
 * part of them, and keeps track of nailed crates. Init copies the record, applies the map's rules
 * and then derives the nail count and the wheel's touch area. During play the crate list grows at
 * its end through SetNailingObject and shrinks there through ClearLastNailedObject.
 */
#include "Code/Runtime/Systems/GameProcess/LevelBalance.h"

#include "Code/Runtime/Components/ObjectNailComponent.h"
#include "Code/Runtime/Systems/GameProcess/LevelRules.h"

#include "engine/assets/DataErrors.h"
#include "engine/core/Scene.h"
#include "engine/tilemap/TileMap.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Tamblor::Code::Runtime::Systems::GameProcess {

void LevelBalance::DescribeFields(engine::assets::ComponentType<LevelBalance>& type) {
    type.Field("_rotatorImg", &LevelBalance::_rotatorImg).Field("_levelMap", &LevelBalance::_levelMap);
}

void LevelBalance::SetRotatorImage(engine::ui::Image* image) { _rotatorImg = image; }

void LevelBalance::SetLevelMap(engine::tilemap::TileMap* map) { _levelMap = map; }

void LevelBalance::Init(const Infrastructure::StaticData::BalanceStaticData& data) {
    _maxNailsPerLevel = data.MaxNailsPerLevel();
    _removeNailCost = data.RemoveNailCost();
    _rotatorRaycastPadding = data.RotatorRaycastPadding();
    _levelReward = data.LevelRewardAmount();
    _nailCost = data.NailCost();
    _nailPurchaseAmount = data.NailPurchaseAmount();
    _pullerPurchaseAmount = data.PullerPurchaseAmount();
    _battleNumberToSkip = data.LevelBattleNumberToSkip();
    // Cleared first because ApplyLevelRules returns early without a map or valid rules and would
    // leave an earlier value standing.
    _levelPullers = 0;
    _pulledNails = 0;
    // Must follow the record's values, which it may override, and precede InitNailsCount, which
    // copies the maximum. With 5 nails in the record and 3 in the map, the level starts with 3.
    ApplyLevelRules();
    _lastNailedObject.clear();
    InitNailsCount();
    InitRotatorRaycast();
}

void LevelBalance::ApplyLevelRules() {
    const engine::tilemap::TileMap* map = _levelMap.Get();
    if (!map || !map->Data()) return;
    // The level builder refused a map with bad values already; this only guards a map set by hand.
    engine::assets::DataErrors errors;
    const engine::Scene* scene = GetNode().GetScene();
    const std::string file = "level " + (scene ? scene->Name() : GetNode().Name());
    const auto rules = LevelRules::Read(map->Data()->Properties(), file, errors);
    if (!rules) {
        errors.LogWarnings("; the balance record's nails are used");
        return;
    }
    // Without a nail value in the map the record's stays, while the pullers are taken from the
    // rules in either case.
    if (rules->nails) _maxNailsPerLevel = *rules->nails;
    _levelPullers = rules->pullers;
}

void LevelBalance::InitRotatorRaycast() {
    engine::ui::Image* image = _rotatorImg.Get();
    if (!image) return;
    // Negative padding moves the edges outward: a setting of 20 gives -20 on all four sides.
    const float pad = -static_cast<float>(_rotatorRaycastPadding);
    image->raycastPadding = {pad, pad, pad, pad};
}

void LevelBalance::SetNailingObject(ObjectNailComponent* objectToNail) {
    if (!_currentNailingObject) _currentNailingObject = objectToNail;
    // A crate already listed keeps its place, so nailing the first, the second and the first again
    // leaves the order first, second.
    const bool listed = std::any_of(_lastNailedObject.begin(), _lastNailedObject.end(),
                                    [objectToNail](const auto& h) { return h.Get() == objectToNail; });
    if (!listed) _lastNailedObject.emplace_back(objectToNail);
}

void LevelBalance::ClearLastNailedObject() {
    if (!_lastNailedObject.empty()) _lastNailedObject.pop_back();
}

void LevelBalance::UpdateNailedObjects(int32_t ammount) {
    // The change is signed: a total of 3 with -1 raises the event with 2.
    _totalNailedObjects += ammount;
    OnObjectNailed.Raise(_totalNailedObjects);
}

std::vector<LevelBalance::ObjectNailComponent*> LevelBalance::LastNailedObject() const {
    std::vector<ObjectNailComponent*> alive;
    // Destroyed crates are skipped but stay in the list, so the result can be shorter than the
    // stack.
    for (const auto& h : _lastNailedObject)
        if (auto* crate = h.Get()) alive.push_back(crate);
    return alive;
}

} // namespace Tamblor::Code::Runtime::Systems::GameProcess
