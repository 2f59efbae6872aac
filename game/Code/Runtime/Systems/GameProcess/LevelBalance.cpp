#include "Code/Runtime/Systems/GameProcess/LevelBalance.h"

#include "Code/Runtime/Components/ObjectNailComponent.h"

#include "engine/ui/Image.h"

#include <algorithm>

namespace Tamblor::Code::Runtime::Systems::GameProcess {

void LevelBalance::DescribeFields(engine::assets::ComponentType<LevelBalance>& type) {
    type.Field("_rotatorImg", &LevelBalance::_rotatorImg);
}

void LevelBalance::SetRotatorImage(engine::ui::Image* image) { _rotatorImg = image; }

void LevelBalance::Init(const Infrastructure::StaticData::BalanceStaticData& data) {
    _maxNailsPerLevel = data.MaxNailsPerLevel();
    _removeNailCost = data.RemoveNailCost();
    _rotatorRaycastPadding = data.RotatorRaycastPadding();
    _levelReward = data.LevelRewardAmount();
    _nailCost = data.NailCost();
    _nailPurchaseAmount = data.NailPurchaseAmount();
    _pullerPurchaseAmount = data.PullerPurchaseAmount();
    _battleNumberToSkip = data.LevelBattleNumberToSkip();
    _lastNailedObject.clear();
    InitNailsCount();
    InitRotatorRaycast();
}

void LevelBalance::InitRotatorRaycast() {
    engine::ui::Image* image = _rotatorImg.Get();
    if (!image) return;
    const float pad = -static_cast<float>(_rotatorRaycastPadding);
    image->raycastPadding = {pad, pad, pad, pad};
}

void LevelBalance::SetNailingObject(ObjectNailComponent* objectToNail) {
    if (!_currentNailingObject) _currentNailingObject = objectToNail;
    const bool listed = std::any_of(_lastNailedObject.begin(), _lastNailedObject.end(),
                                    [objectToNail](const auto& h) { return h.Get() == objectToNail; });
    if (!listed) _lastNailedObject.emplace_back(objectToNail);
}

void LevelBalance::ClearLastNailedObject() {
    if (!_lastNailedObject.empty()) _lastNailedObject.pop_back();
}

void LevelBalance::UpdateNailedObjects(int32_t ammount) {
    _totalNailedObjects += ammount;
    OnObjectNailed.Raise(_totalNailedObjects);
}

std::vector<LevelBalance::ObjectNailComponent*> LevelBalance::LastNailedObject() const {
    std::vector<ObjectNailComponent*> alive;
    for (const auto& h : _lastNailedObject)
        if (auto* crate = h.Get()) alive.push_back(crate);
    return alive;
}

} // namespace Tamblor::Code::Runtime::Systems::GameProcess
