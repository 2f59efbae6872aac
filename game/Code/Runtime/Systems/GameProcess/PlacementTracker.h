#pragma once
#include "Code/Runtime/Systems/GameProcess/BPObjectData.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

#include <string>
#include <utility>
#include <vector>

namespace Tamblor::Code::Infrastructure::Saving::BlueprintObjectsWriter {
class LevelBox;
}
namespace Tamblor::Code::Runtime::Components {
class CrateCollisionCheckComponent;
}

namespace Tamblor::Code::Runtime::Systems::GameProcess {

/// Position ID -> entry, kept in the order the positions were added (the triggers' hierarchy order).
class TargetObjectsMap {
public:
    using Entry = std::pair<std::string, BPObjectData>;
    BPObjectData* Find(const std::string& positionID);
    const BPObjectData* Find(const std::string& positionID) const;
    /// Adds or overwrites, keeping the position's place in the order.
    void Set(const std::string& positionID, BPObjectData data);
    void Clear() { _entries.clear(); }
    size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

/// The level's blueprint: one entry per position, updated from the positions' triggers. After every
/// change it says whether every position holds a crate of its kind (the first half of the win).
class PlacementTracker final : public engine::Component {
public:
    using LevelBox = Infrastructure::Saving::BlueprintObjectsWriter::LevelBox;

    engine::Event<bool> OnPlacementStatusChanged;
    TargetObjectsMap TargetObjectsData;

    engine::Node* PositionTriggersParent() const { return _positionTriggersParent.Get(); }
    engine::Node* BoxesParent() const { return _boxesParent.Get(); }
    /// The position triggers found at start-up, in hierarchy order (those still alive).
    std::vector<Components::CrateCollisionCheckComponent*> Triggers() const;

    void CheckEnteredObject(std::string positionID, LevelBox* box);
    void CheckExitObject(std::string positionID, LevelBox* box);
    void SetInRightPosition(const std::string& positionID, const std::string& objectID, int32_t objectUID,
                            const BPObjectData& targetObject);
    void RemoveObjectFromPosition(const std::string& positionID, const std::string& objectID,
                                  const BPObjectData& targetObject);
    bool CheckGeneralPlacement() const;
    /// The entry holding that crate, or the empty record when it is not in place.
    BPObjectData GetBoxStatus(int32_t boxUID) const;

    // Content (and tests).
    void SetPositionTriggersParent(engine::Node* node) { _positionTriggersParent = node; }
    void SetBoxesParent(engine::Node* node) { _boxesParent = node; }
    static void DescribeFields(engine::assets::ComponentType<PlacementTracker>& type);

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void FillTargetDictionary();
    void SetBoxesUID();
    void Subscribe();
    void Unsubscribe();
    void RaiseStatus(bool status);

    engine::Handle<engine::Node> _positionTriggersParent;
    engine::Handle<engine::Node> _boxesParent;
    std::vector<engine::Handle<Components::CrateCollisionCheckComponent>> _triggers;
};

} // namespace Tamblor::Code::Runtime::Systems::GameProcess
