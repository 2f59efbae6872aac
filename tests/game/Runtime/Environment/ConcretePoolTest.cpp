// Pools of wet concrete and set concrete, in a test room played through the real game.
#include "game/Runtime/Enemy/CreatureRoom.h"

#include "Code/Runtime/Components/GroundCheckComponent.h"
#include "Code/Runtime/Components/MovementComponent.h"
#include "Code/Runtime/Environment/ConcreteParticle.h"
#include "Code/Runtime/Environment/Tools/Concrete.h"

#include <algorithm>

namespace leveltest {
namespace {

using Tamblor::Code::Runtime::Components::GroundCheckComponent;
using Tamblor::Code::Runtime::Components::MovementComponent;
using Tamblor::Code::Runtime::Environment::ConcreteParticle;
using Tamblor::Code::Runtime::Environment::Tools::Concrete;

// A pit two tiles wide and deep in the floor, its lower half filled with wet concrete; the builder waits
// at the right.
const std::vector<std::string> PIT = {
    "############", "#..........#", "#..........#", "#..........#",
    "#..........#", "#####..#####", "#####..#####", "############",
};

struct Pool : CreatureRoom {
    Concrete* pool = nullptr;
    void PlayPit() {
        Play("PoolRoom", PIT,
             json::array({Object(1, "ConcretePool", 5, 6, 2, 1), Object(2, "PlayerSpawn", 9.5f, 4.4f, 0, 0)}));
        pool = Find("Map/Props")->Child(0)->GetComponent<Concrete>();
        ASSERT_NE(pool, nullptr);
    }
    float PoolTop() { return Tile(5, 6).y + 0.45f; }
};

TEST_F(Pool, ACrateDroppedInIsHeldBelowThePoolsSpeedLimit) {
    PlayPit();
    RunFrames(10);
    engine::Node* crate = Spawn("Level/Crate/Blue", {Tile(5, 1).x + 0.5f, Tile(5, 1).y});
    ASSERT_NE(crate, nullptr);
    Body(crate).SetVelocity({0, -6});
    float fastestInside = 0, fastestAbove = 0;
    for (int i = 0; i < 150; ++i) {
        RunFrames(1);
        const float speed = Body(crate).Velocity().Length();
        const float bottom = crate->Position().y - 0.48f;
        if (bottom < PoolTop() - 0.25f) // a step after it came in
            fastestInside = std::max(fastestInside, speed);
        else
            fastestAbove = std::max(fastestAbove, speed);
    }
    EXPECT_GT(fastestAbove, 6.0f);
    // The pool's limit is 0.8; one step of gravity (0.2) can come on top before the next clamp.
    EXPECT_LE(fastestInside, 0.8f + 9.81f * 0.02f + 1e-3f);
    EXPECT_GT(fastestInside, 0.0f) << "it did sink into the pool";
    EXPECT_EQ(pool->BodiesInConcrete(), 1u);
}

TEST_F(Pool, AFlyingLumpSinksAndTheBuilderWadesAtThePoolsPaceUntilHeLeaves) {
    PlayPit();
    RunFrames(10);
    engine::Node* lump = Spawn("Level/ConcreteLump", {Tile(5, 2).x + 0.5f, Tile(5, 2).y});
    ASSERT_NE(lump, nullptr);
    engine::Handle<engine::Node> alive = lump;
    for (int i = 0; i < 100 && alive; ++i) RunFrames(1);
    EXPECT_FALSE(alive) << "the lump sank";
    EXPECT_EQ(Find("Map/Props")->ChildCount(), 1u) << "the pool itself stays";

    auto* movement = Player()->GetNode().GetComponent<MovementComponent>();
    EXPECT_FLOAT_EQ(movement->MaxSpeed(), MovementComponent::DEFAULT_MAX_SPEED);
    Teleport(&Player()->GetNode(), {Tile(5, 6).x + 0.5f, Tile(5, 6).y + 0.2f});
    RunFrames(5);
    EXPECT_FLOAT_EQ(movement->MaxSpeed(), Concrete::DEFAULT_MAX_PLAYER_VELOCITY);
    EXPECT_EQ(pool->BodiesInConcrete(), 0u) << "characters are slowed, not held";
    Teleport(&Player()->GetNode(), {Tile(9, 4).x, Tile(9, 4).y + 0.1f});
    RunFrames(5);
    EXPECT_FLOAT_EQ(movement->MaxSpeed(), MovementComponent::DEFAULT_MAX_SPEED);
}

TEST_F(Pool, SetConcreteIsGroundTheBuilderStandsOn) {
    PlayPit();
    RunFrames(10);
    // A lump set on the floor left of the pit, and the builder put on top of it.
    engine::Node* lump = Spawn("Level/ConcreteLump", {Tile(2, 4).x, Tile(2, 4).y});
    ASSERT_NE(lump, nullptr);
    RunFrames(60);
    ASSERT_EQ(lump->GetComponent<ConcreteParticle>(), nullptr) << "it has set";
    const engine::Vec2 top = lump->Position().XY() + engine::Vec2{0, 0.24f};
    Teleport(&Player()->GetNode(), {top.x, top.y + 0.65f});
    RunFrames(60);
    engine::Node& builder = Player()->GetNode();
    EXPECT_TRUE(builder.GetComponent<GroundCheckComponent>()->IsGrounded());
    EXPECT_NEAR(builder.Position().y, top.y + 0.6f, 0.06f) << "standing on the concrete, not on the floor below";
    EXPECT_NEAR(lump->Position().x, top.x, 1e-4f) << "the set lump does not give way";
}

} // namespace
} // namespace leveltest
