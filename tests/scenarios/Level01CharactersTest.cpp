// The builder and the rival in the real game, played with the keys.
#include "support/GameHarness.h"

#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Infrastructure/StateMachine/States/GameLoopState.h"
#include "Code/Runtime/Components/GroundCheckComponent.h"
#include "Code/Runtime/Environment/MapRotator.h"
#include "Code/Runtime/Player/PlayerCharacter.h"

#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Tamblor::Code;
using testing_support::GameHarness;

namespace {

// Turns Level01 upside down with a held key and checks that both characters find their feet again.
// The characters and the map rotator are reached through the scene context, which is filled once
// the game loop state runs. Upright is asked before the turn as well as after it, so a failure at
// the end is down to the turn.
Infrastructure::Services::SceneContext::ISceneContextService& Context(GameHarness& game) {
    return game.Resolve<Infrastructure::Services::SceneContext::ISceneContextService>();
}

// A missing body or ground check counts as not upright. A tilt of 4.9 degrees either way passes, 5
// does not.
bool Upright(engine::Node& character) {
    auto* body = character.GetComponent<engine::physics::Rigidbody2D>();
    auto* ground = character.GetComponent<Runtime::Components::GroundCheckComponent>();
    return body && ground && std::abs(body->Rotation()) < 5.0f && ground->IsGrounded();
}

} // namespace

TEST(Level01Characters, Level01TurnedHalfWayRoundBuilderAndRivalStandUprightOnTheNewFloorWithinThreeSeconds) {
    GameHarness game;
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.Until([&] { return game.InState<Infrastructure::StateMachine::States::GameLoopState>(); }));
    auto* rotator = Context(game).MapRotator();
    ASSERT_NE(rotator, nullptr);
    ASSERT_NE(Context(game).PlayerCharacter(), nullptr);
    engine::Node& builder = Context(game).PlayerCharacter()->GetNode();
    engine::Node* rival = nullptr;
    for (auto& child : rotator->CharactersParent()->Children())
        if (child.get() != &builder) rival = child.get();
    ASSERT_NE(rival, nullptr);
    game.Seconds(1.0f);
    ASSERT_TRUE(Upright(builder));
    ASSERT_TRUE(Upright(*rival));

    game.Input().KeyDown(SDL_SCANCODE_RIGHT);
    // Watches the target angle, not the map's own: 179.6 is 0.4 away and ends the wait. The key is
    // released there, and the next wait lets the map catch up.
    ASSERT_TRUE(game.Until([&] { return std::abs(std::abs(rotator->TargetAngle().z - 180.0f)) < 0.5f; }, 1200));
    game.Input().KeyUp(SDL_SCANCODE_RIGHT);
    ASSERT_TRUE(game.Until([&] { return !rotator->IsRotating(); }, 120));

    // The limit of 180 is the three seconds in the test's name. The result is kept, not asserted,
    // so that a failure can print both angles.
    const bool bothUp = game.Until([&] { return Upright(builder) && Upright(*rival); }, 180);
    auto rotation = [](engine::Node& n) { return n.GetComponent<engine::physics::Rigidbody2D>()->Rotation(); };
    EXPECT_TRUE(bothUp) << "builder at " << rotation(builder) << " deg, rival at " << rotation(*rival) << " deg";
}
