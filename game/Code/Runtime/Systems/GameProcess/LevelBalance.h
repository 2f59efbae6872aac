#pragma once
#include "Code/Infrastructure/StaticData/BalanceStaticData.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <vector>

namespace engine::ui {
class Image;
}
namespace engine::tilemap {
class TileMap;
}
namespace Tamblor::Code::Runtime::Components {
class ObjectNailComponent;
}

namespace Tamblor::Code::Runtime::Systems::GameProcess {

/// The level's nailing ledger: the nail budget, the nailing in progress, the nailed crates in nailing
/// order (the pullers' undo stack), the total nailed, and the economy values the windows read. Also
/// widens the rotation wheel's touch area.
class LevelBalance final : public engine::Component {
public:
    using ObjectNailComponent = Components::ObjectNailComponent;

    /// The new total of nailed crates, whenever it changes.
    engine::Event<int32_t> OnObjectNailed;

    /// Once per level load, and again whenever the settings window closes. The level's map may set its
    /// own nail budget and hand out pullers of its own (LevelRules); the record gives the rest.
    void Init(const Infrastructure::StaticData::BalanceStaticData& balanceStaticData);
    void InitNailsCount() { _nailsCount = _maxNailsPerLevel; }
    void InitRotatorRaycast();
    /// A new wheel reach for the running level (the settings window); the nail budget and the nailed
    /// crates stay as they are.
    void SetRotatorRaycastPadding(int32_t padding) {
        _rotatorRaycastPadding = padding;
        InitRotatorRaycast();
    }
    int32_t RotatorRaycastPadding() const { return _rotatorRaycastPadding; }
    void SubtractNail(int32_t subtractAmount) { _nailsCount -= subtractAmount; }
    /// Marks a nailing or un-nailing in progress (an earlier one stays current) and lists the crate.
    void SetNailingObject(ObjectNailComponent* objectToNail);
    void ClearNailingObject() { _currentNailingObject.Reset(); }
    /// Drops the most recently nailed crate from the undo stack; nothing when it is empty.
    void ClearLastNailedObject();
    void UpdateNailedObjects(int32_t ammount);

    int32_t NailsCount() const { return _nailsCount; }
    int32_t MaxNailsPerLevel() const { return _maxNailsPerLevel; }
    /// Pullers this level gives for itself, left; a pull spends these before the wallet's.
    int32_t LevelPullers() const { return _levelPullers; }
    void SubtractLevelPuller() {
        if (_levelPullers > 0) --_levelPullers;
    }
    int32_t LevelReward() const { return _levelReward; }
    int32_t NailCost() const { return _nailCost; }
    int32_t NailPurchaseAmount() const { return _nailPurchaseAmount; }
    int32_t RemoveNailCost() const { return _removeNailCost; }
    int32_t PullerPurchaseAmount() const { return _pullerPurchaseAmount; }
    int32_t ButtleNumberToSkip() const { return _battleNumberToSkip; }
    int32_t TotalNailedObjects() const { return _totalNailedObjects; }
    /// Nails pulled out in this level so far (the hint tells a pull-and-nail-again from the nail before it).
    int32_t PulledNails() const { return _pulledNails; }
    void CountPulledNail() { ++_pulledNails; }
    ObjectNailComponent* CurrentNailingObject() const { return _currentNailingObject.Get(); }
    /// Nailed crates in nailing order, those still alive.
    std::vector<ObjectNailComponent*> LastNailedObject() const;

    void SetRotatorImage(engine::ui::Image* image);
    /// The level's map, whose own properties set the budget; none: the record's values alone.
    void SetLevelMap(engine::tilemap::TileMap* map);
    static void DescribeFields(engine::assets::ComponentType<LevelBalance>& type);

private:
    void ApplyLevelRules();

    engine::Handle<engine::ui::Image> _rotatorImg;
    engine::Handle<engine::tilemap::TileMap> _levelMap;
    int32_t _maxNailsPerLevel = 0;
    int32_t _levelPullers = 0;
    int32_t _nailsCount = 0;
    int32_t _rotatorRaycastPadding = 0;
    int32_t _levelReward = 0;
    int32_t _nailCost = 0;
    int32_t _nailPurchaseAmount = 0;
    int32_t _removeNailCost = 0;
    int32_t _totalNailedObjects = 0;
    int32_t _pulledNails = 0;
    int32_t _pullerPurchaseAmount = 0;
    int32_t _battleNumberToSkip = 0;
    engine::Handle<ObjectNailComponent> _currentNailingObject;
    std::vector<engine::Handle<ObjectNailComponent>> _lastNailedObject;
};

} // namespace Tamblor::Code::Runtime::Systems::GameProcess
