/*
 * Keeps a record of which crate sits at which position and reports changes to it through a status
 * event. On the first frame it gathers the triggers, builds the entries, numbers the crates and
 * only then starts listening. An entering crate is checked against the entry's kind and against
 * the other triggers before it is recorded; a leaving one empties the entry and may be recorded
 * again at an overlapping position. The overall verdict is not stored but worked out from the
 * entries when needed.
 */
#include "Code/Runtime/Systems/GameProcess/PlacementTracker.h"

#include "Code/Infrastructure/Saving/BlueprintObjectsWriter/LevelBox.h"
#include "Code/Runtime/Components/CrateCollisionCheckComponent.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Tamblor::Code::Runtime::Systems::GameProcess {

using Components::CrateCollisionCheckComponent;

namespace {
const char* Flag(bool value) { return value ? "True" : "False"; }
} // namespace

// The pointer aims into the vector, so it holds only until Clear or until Set adds a new position,
// which may move the entries. Overwriting an existing position leaves it valid.
BPObjectData* TargetObjectsMap::Find(const std::string& positionID) {
    for (auto& [id, data] : _entries)
        if (id == positionID) return &data;
    return nullptr;
}

// The other overload only searches, so casting const away here changes nothing and keeps a single
// search loop.
const BPObjectData* TargetObjectsMap::Find(const std::string& positionID) const {
    return const_cast<TargetObjectsMap*>(this)->Find(positionID);
}

void TargetObjectsMap::Set(const std::string& positionID, BPObjectData data) {
    if (BPObjectData* existing = Find(positionID)) {
        *existing = std::move(data);
        return;
    }
    _entries.emplace_back(positionID, std::move(data));
}

void PlacementTracker::DescribeFields(engine::assets::ComponentType<PlacementTracker>& type) {
    type.Field("_positionTriggersParent", &PlacementTracker::_positionTriggersParent)
        .Field("_boxesParent", &PlacementTracker::_boxesParent);
}

std::vector<CrateCollisionCheckComponent*> PlacementTracker::Triggers() const {
    std::vector<CrateCollisionCheckComponent*> alive;
    for (const auto& handle : _triggers)
        if (auto* trigger = handle.Get()) alive.push_back(trigger);
    return alive;
}

// The order matters: the two steps that go through Triggers() need the list filled first, and the
// crates get their numbers before a report can arrive and record one.
void PlacementTracker::OnFirstFrame() {
    _triggers.clear();
    if (engine::Node* parent = _positionTriggersParent.Get())
        for (auto* trigger : parent->GetComponentsInChildren<CrateCollisionCheckComponent>())
            _triggers.emplace_back(trigger);
    FillTargetDictionary();
    SetBoxesUID();
    Subscribe();
}

void PlacementTracker::OnDestroyed() { Unsubscribe(); }

// Entries start empty, with UID 0. If two triggers share a position ID, the later one's crate kind
// replaces the earlier one's in the same entry.
void PlacementTracker::FillTargetDictionary() {
    TargetObjectsData.Clear();
    for (auto* trigger : Triggers()) TargetObjectsData.Set(trigger->positionID(), {trigger->objectID(), false, 0});
}

void PlacementTracker::SetBoxesUID() {
    engine::Node* parent = _boxesParent.Get();
    if (!parent) return;
    // Incremented before use, so numbering starts at 1 (three crates get 1, 2, 3) and 0 stays free
    // to mean an empty position.
    int32_t uid = 0;
    for (auto* box : parent->GetComponentsInChildren<LevelBox>()) box->SetUID(++uid);
}

void PlacementTracker::Subscribe() {
    for (auto* trigger : Triggers()) {
        trigger->OnBoxEnteredTrigger.Subscribe(this, &PlacementTracker::CheckEnteredObject);
        trigger->OnBoxExitTrigger.Subscribe(this, &PlacementTracker::CheckExitObject);
    }
}

void PlacementTracker::Unsubscribe() {
    // Positions may go before the tracker when the scene is torn down.
    for (auto* trigger : Triggers()) {
        trigger->OnBoxEnteredTrigger.Unsubscribe(this, &PlacementTracker::CheckEnteredObject);
        trigger->OnBoxExitTrigger.Unsubscribe(this, &PlacementTracker::CheckExitObject);
    }
    _triggers.clear();
}

void PlacementTracker::CheckEnteredObject(std::string positionID, LevelBox* box) {
    const BPObjectData* entry = TargetObjectsData.Find(positionID);
    if (!entry || entry->InPlace) return;
    if (entry->ID != box->objectID) return; // a crate of the wrong kind never counts
    // A crate counts at one position at a time: the one whose trigger it entered first.
    for (auto* trigger : Triggers())
        if (trigger->positionID() != positionID && trigger->PlacedBoxUID() == box->UID()) return;
    SetInRightPosition(positionID, box->objectID, box->UID(), *entry);
}

void PlacementTracker::CheckExitObject(std::string positionID, LevelBox* box) {
    const BPObjectData* entry = TargetObjectsData.Find(positionID);
    if (!entry || entry->ID != box->objectID) return;
    // Subscribers hear false before another position is tried, so a slide between overlapping
    // positions gives a false first and then a fresh verdict.
    RemoveObjectFromPosition(positionID, box->objectID, *entry);
    // A crate that slid on into an overlapping position of its kind counts there now.
    for (auto* trigger : Triggers()) {
        if (trigger->PlacedBoxUID() != box->UID() || trigger->positionID() == positionID) continue;
        const BPObjectData* other = TargetObjectsData.Find(trigger->positionID());
        if (!other || other->ID != box->objectID) continue;
        engine::Log::Info("Moved box from " + positionID + " to " + trigger->positionID());
        SetInRightPosition(trigger->positionID(), box->objectID, box->UID(), *other);
    }
}

void PlacementTracker::SetInRightPosition(const std::string& positionID, const std::string& objectID, int32_t objectUID,
                                          const BPObjectData& /*targetObject*/) {
    TargetObjectsData.Set(positionID, {objectID, true, objectUID});
    // The verdict may well be false: with three positions and two filled, this raises false.
    // Without subscribers the scan and its log lines are skipped.
    if (OnPlacementStatusChanged.HasSubscribers()) RaiseStatus(CheckGeneralPlacement());
}

void PlacementTracker::RemoveObjectFromPosition(const std::string& positionID, const std::string& objectID,
                                                const BPObjectData& /*targetObject*/) {
    // The crate kind stays in the entry, because later arrivals are compared with it; only the
    // flag and the UID are reset.
    TargetObjectsData.Set(positionID, {objectID, false, 0});
    RaiseStatus(false);
    // Never null here, since the Set above has just written this position.
    const BPObjectData* now = TargetObjectsData.Find(positionID);
    engine::Log::Info("REMOVED {} FROM {} | State {}", now->UID, positionID, Flag(now->InPlace));
}

void PlacementTracker::RaiseStatus(bool status) { OnPlacementStatusChanged.Raise(status); }

bool PlacementTracker::CheckGeneralPlacement() const {
    for (const auto& [id, data] : TargetObjectsData)
        engine::Log::Info("Position {} | UID {} | Status {}", id, data.UID, Flag(data.InPlace));
    // With no entries at all this yields true.
    return std::all_of(TargetObjectsData.begin(), TargetObjectsData.end(),
                       [](const auto& entry) { return entry.second.InPlace; });
}

BPObjectData PlacementTracker::GetBoxStatus(int32_t boxUID) const {
    // Only a recorded crate matches: an unnumbered crate (UID 0) would otherwise match any empty position.
    for (const auto& [id, data] : TargetObjectsData)
        if (data.InPlace && data.UID == boxUID) return data;
    return {};
}

} // namespace Tamblor::Code::Runtime::Systems::GameProcess
