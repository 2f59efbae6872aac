// A closed room with crates stacked in both corners of its floor, turned upside down with the keys in the real game:
// every crate must come down on the new floor, whether its body was awake or asleep when the turn began.
#include "support/GameHarness.h"

#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Infrastructure/StateMachine/States/GameLoopState.h"
#include "Code/Runtime/Environment/MapRotator.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include <map>

using namespace Tamblor::Code;
using testing_support::GameHarness;

namespace {

constexpr float CRATE = 0.96f; // a crate's side

struct TurnCase {
    const char* name;
    bool asleep; // wait for every body to sleep before turning
};

class TurnedRoom : public ::testing::TestWithParam<TurnCase> {};

} // namespace

TEST_P(TurnedRoom, EveryCrateFallsToTheNewFloorAfterAHalfTurn) {
    GameHarness game;
    ASSERT_TRUE(game.Start());
    game.Frame();
    game.Game().StartLevel("CornerRoom");
    ASSERT_TRUE(game.Until([&] {
        return game.SceneName() == "CornerRoom" && game.InState<Infrastructure::StateMachine::States::GameLoopState>();
    }));
    auto* rotator = game.Resolve<Infrastructure::Services::SceneContext::ISceneContextService>().MapRotator();
    ASSERT_NE(rotator, nullptr);
    EXPECT_EQ(game.world.GetSystem<engine::physics::PhysicsWorld>()->Frame(), &rotator->GetNode())
        << "the level simulates in the frame of its turning root";
    engine::Node* crates = game.world.ActiveScene().Find("Map/Crates");
    ASSERT_NE(crates, nullptr);
    ASSERT_EQ(crates->ChildCount(), 4u);
    std::vector<engine::physics::Rigidbody2D*> bodies;
    for (auto& crate : crates->Children()) bodies.push_back(crate->GetComponent<engine::physics::Rigidbody2D>());

    game.Seconds(0.25f); // resting, not yet asleep
    if (GetParam().asleep)
        ASSERT_TRUE(game.Until(
            [&] { return std::none_of(bodies.begin(), bodies.end(), [](auto* b) { return b->IsAwake(); }); }));
    else
        for (auto* body : bodies) ASSERT_TRUE(body->IsAwake()) << body->GetNode().Name();
    std::map<std::string, engine::Vec2> inRoom; // where each crate rests, in the room's own coordinates
    float floorHeight = 0;                      // centre height of a crate on the floor
    for (auto* body : bodies) {
        inRoom[body->GetNode().Name()] = rotator->GetNode().InverseTransformPoint(body->Position());
        floorHeight = std::min(floorHeight, body->Position().y);
    }

    // Clockwise in 5° steps until the level stands on its head.
    game.Input().KeyDown(SDL_SCANCODE_RIGHT);
    ASSERT_TRUE(game.Until([&] { return std::abs(engine::DeltaAngle(rotator->TargetAngle().z, 180)) < 0.5f; }));
    game.Input().KeyUp(SDL_SCANCODE_RIGHT);
    ASSERT_TRUE(game.Until([&] { return !rotator->IsRotating(); }));
    game.Seconds(3);
    EXPECT_NEAR(std::abs(engine::DeltaAngle(rotator->GetNode().Rotation(), 0)), 180, 0.5f);
    float lowest = 1e9f;
    for (auto* body : bodies) lowest = std::min(lowest, body->Position().y);
    EXPECT_NEAR(lowest, floorHeight, 0.05f) << "the room's old ceiling is its floor now";

    for (auto* body : bodies) {
        const std::string& name = body->GetNode().Name();
        SCOPED_TRACE(name);
        const engine::Vec2 now = rotator->GetNode().InverseTransformPoint(body->Position());
        EXPECT_GT((now - inRoom[name]).Length(), 1.5f) << "it stayed where it rested before the turn";
        // On the new floor, or on the pile the others made there.
        EXPECT_LT(body->Position().y - floorHeight, 3 * CRATE + 0.1f) << "it hangs above the new floor";
        EXPECT_LT(body->Velocity().Length(), 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(Bodies, TurnedRoom, ::testing::Values(TurnCase{"Awake", false}, TurnCase{"Asleep", true}),
                         [](const auto& test) { return std::string(test.param.name); });
