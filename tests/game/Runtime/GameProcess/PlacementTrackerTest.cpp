// The blueprint's bookkeeping, driven through the position triggers' own contact hooks: which crate
// counts where, and what the listeners hear, for the sequences of entering and leaving that matter.
#include "Code/Infrastructure/Saving/BlueprintObjectsWriter/LevelBox.h"
#include "Code/Runtime/Components/CrateCollisionCheckComponent.h"
#include "Code/Runtime/Systems/GameProcess/PlacementTracker.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using Tamblor::Code::Infrastructure::Saving::BlueprintObjectsWriter::LevelBox;
using Tamblor::Code::Runtime::Components::CrateCollisionCheckComponent;
using Tamblor::Code::Runtime::Systems::GameProcess::BPObjectData;
using Tamblor::Code::Runtime::Systems::GameProcess::PlacementTracker;

namespace {

// Positions "A" (Red), "B" (Red) and "C" (Blue); crates r1, r2 (Red) and b1 (Blue), numbered 1, 2, 3.
struct Blueprint {
    // Owns the nodes and components that the raw pointers below refer to; they stay valid as long
    // as this struct does.
    engine::World world;
    PlacementTracker* tracker = nullptr;
    std::map<std::string, CrateCollisionCheckComponent*> positions;
    std::map<std::string, engine::physics::BoxCollider*> crates;
    // What the tracker announced, in order: true for a full blueprint, false otherwise. Its length
    // matters as much as its values.
    std::vector<bool> heard;

    // Takes pairs of position id and kind; the crates are the same whatever the layout. The scene
    // is built completely before the first tick, because that is when the tracker reads it.
    explicit Blueprint(std::vector<std::pair<std::string, std::string>> layout = {
                           {"A", "Red"}, {"B", "Red"}, {"C", "Blue"}}) {
        world.AddSystem<engine::physics::PhysicsWorld>(engine::SystemOrder::Physics);
        engine::Node* logic = world.CreateNode("Logic");
        engine::Node* positionsParent = world.CreateNode("Positions");
        engine::Node* boxes = world.CreateNode("Crates");
        for (auto& [id, kind] : layout) {
            auto* trigger = world.CreateNode(id, positionsParent)->AddComponent<CrateCollisionCheckComponent>();
            trigger->SetPositionID(id, kind);
            positions[id] = trigger;
        }
        // The order of this list becomes the order of the child nodes and so decides the numbers
        // the crates get.
        for (auto [name, kind] : {std::pair{"r1", "Red"}, {"r2", "Red"}, {"b1", "Blue"}}) {
            engine::Node* crate = world.CreateNode(name, boxes);
            // For a crate the kind is stored as objectID; it counts at a position whose kind is
            // the same text.
            crate->AddComponent<LevelBox>()->objectID = kind;
            // The crate is not yet in the map here, so the sizes 0, 1 and 2 give x = 0, 3 and 6.
            crate->SetPosition({static_cast<float>(crates.size()) * 3, 0, 0}); // apart: no contacts of their own
            crates[name] = crate->AddComponent<engine::physics::BoxCollider>();
        }
        tracker = logic->AddComponent<PlacementTracker>();
        tracker->SetPositionTriggersParent(positionsParent);
        tracker->SetBoxesParent(boxes);
        // Subscribed before the tick, so anything announced during start-up would land in heard as
        // well.
        tracker->OnPlacementStatusChanged.Subscribe(this, [this](bool all) { heard.push_back(all); });
        world.Tick(0.02f); // start-up: entries, numbers, subscriptions
    }
    // Calls the trigger's hook directly and leaves the crate where it is, so a test can choose
    // sequences that are awkward to produce with real motion. Both names must exist: the map would
    // add a null pointer for an unknown one.
    void Enter(const std::string& crate, const std::string& position) {
        positions[position]->OnTriggerEnter(*crates[crate]);
    }
    void Exit(const std::string& crate, const std::string& position) {
        positions[position]->OnTriggerExit(*crates[crate]);
    }
    // Meaningful after the constructor's tick, which hands out the numbers.
    int Uid(const std::string& crate) { return crates[crate]->GetNode().GetComponent<LevelBox>()->UID(); }
    /// "A:r1" per filled position, in map order, "A:-" when empty.
    std::string State() {
        // Turns numbers back into names, which works because no two crates share a number. InPlace
        // decides whether the entry's number is looked at; an empty position prints a dash.
        std::map<int, std::string> byUid;
        for (auto& [name, c] : crates) byUid[Uid(name)] = name;
        std::string out;
        for (const auto& [id, entry] : tracker->TargetObjectsData)
            out += (out.empty() ? "" : " ") + id + ":" + (entry.InPlace ? byUid[entry.UID] : "-");
        return out;
    }
};

struct Step {
    char what; // 'e' enter, 'x' exit
    const char* crate;
    const char* position;
};

// One row of the table: the steps to play, the final State text and the full list of announcements
// expected along the way.
struct Case {
    const char* name;
    std::vector<Step> steps;
    const char* state;
    std::vector<bool> heard;
};

} // namespace

// A step may stay silent, so heard is often shorter than steps. In the second row five steps give
// two announcements: the wrong crate comes and goes unheard, r1 entering an occupied position is
// unheard too, then r1 leaving and entering again give one false each.
TEST(PlacementTracker, EnteringAndLeavingPositionsCountsOnlyTheRightCrateAtOnePositionAtATime) {
    const Case cases[] = {
        {"the right crate counts", {{'e', "r1", "A"}}, "A:r1 B:- C:-", {false}},
        {"a wrong crate holds the position, so a right one entering meanwhile never counts until it enters again",
         {{'e', "b1", "A"}, {'e', "r1", "A"}, {'x', "b1", "A"}, {'x', "r1", "A"}, {'e', "r1", "A"}},
         "A:r1 B:- C:-",
         {false, false}},
        {"the second of two right crates leaving changes nothing; the first leaving empties the position",
         {{'e', "r1", "A"}, {'e', "r2", "A"}, {'x', "r2", "A"}, {'x', "r1", "A"}},
         "A:- B:- C:-",
         {false, false}},
        {"a crate sliding on into an overlapping position of its kind is carried over",
         {{'e', "r1", "A"}, {'e', "r1", "B"}, {'x', "r1", "A"}},
         "A:- B:r1 C:-",
         {false, false, false}},
        {"sliding into a position of another kind only empties the first",
         {{'e', "b1", "C"}, {'e', "b1", "A"}, {'x', "b1", "C"}},
         "A:- B:- C:-",
         {false, false}},
        {"leaving where it never counted, of the right kind, is still heard as not full",
         {{'x', "r2", "B"}},
         "A:- B:- C:-",
         {false}},
        {"the last position filled is heard as full; any emptying after as not",
         {{'e', "r1", "A"}, {'e', "r2", "B"}, {'e', "b1", "C"}, {'x', "r2", "B"}},
         "A:r1 B:- C:b1",
         {false, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new blueprint for each row, so neither occupied positions nor earlier announcements
        // leak into the next.
        Blueprint bp;
        for (const Step& s : c.steps) s.what == 'e' ? bp.Enter(s.crate, s.position) : bp.Exit(s.crate, s.position);
        EXPECT_EQ(bp.State(), c.state);
        // Comparing the whole list also catches repeated or missing announcements that the final
        // state would hide. Sliding from A to B, for instance, gives three: A filled, A emptied, B
        // filled.
        EXPECT_EQ(bp.heard, c.heard);
    }
}

TEST(PlacementTracker, CratesAreNumberedInOrderAndTheirStatusIsTheEntryHoldingThem) {
    Blueprint bp;
    EXPECT_EQ(bp.Uid("r1"), 1);
    EXPECT_EQ(bp.Uid("r2"), 2);
    EXPECT_EQ(bp.Uid("b1"), 3);
    // With one entry in place, the lookups below cover a crate that counts, a numbered crate that
    // does not, and the number 0.
    bp.Enter("b1", "C");
    EXPECT_EQ(bp.tracker->GetBoxStatus(3), (BPObjectData{"Blue", true, 3}));
    EXPECT_EQ(bp.tracker->GetBoxStatus(1), BPObjectData{}) << "not in place: the empty record";
    EXPECT_EQ(bp.tracker->GetBoxStatus(0), BPObjectData{}) << "an unnumbered crate matches no empty position";
}

TEST(PlacementTracker, ABlueprintWithoutPositionsIsNeverFull) {
    // The list type is spelled out because a Blueprint made without arguments would fall back on
    // the three default positions.
    Blueprint bp(std::vector<std::pair<std::string, std::string>>{});
    bp.world.Tick(0.02f);
    EXPECT_TRUE(bp.tracker->TargetObjectsData.Empty());
    // Not even false is announced: with no positions to fill, two ticks pass in silence, and zero
    // out of zero does not count as complete.
    EXPECT_TRUE(bp.heard.empty());
}
