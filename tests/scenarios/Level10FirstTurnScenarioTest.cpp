// Level10's rival walks a closed cellar and the builder waits on a lipped ledge: whatever single turn the
// player makes first, held on the keys from the moment the level answers or a few seconds later, the
// builder is still alive eight seconds after it (neither struck nor hit by the hammer).
#include "support/GameHarness.h"

#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Infrastructure/StateMachine/States/GameLoopState.h"
#include "Code/Runtime/Components/KillableObjectComponent.h"
#include "Code/Runtime/Environment/MapRotator.h"

#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Tamblor::Code;
using testing_support::GameHarness;

namespace {

struct FirstTurn {
    int degrees;        // counter-clockwise positive, as the wheel's left tip
    float delaySeconds; // after the level first answers the keys
};

class Level10FirstTurn : public ::testing::TestWithParam<FirstTurn> {};

} // namespace

TEST_P(Level10FirstTurn, LeavesTheBuilderAlive) {
    const FirstTurn turn = GetParam();
    GameHarness game;
    ASSERT_TRUE(game.Start());
    game.Frame();
    game.Game().StartLevel("Level10");
    ASSERT_TRUE(game.Until([&] {
        return game.SceneName() == "Level10" && game.InState<Infrastructure::StateMachine::States::GameLoopState>();
    }));
    auto* rotator = game.Resolve<Infrastructure::Services::SceneContext::ISceneContextService>().MapRotator();
    ASSERT_NE(rotator, nullptr);
    engine::Node* player = game.world.ActiveScene().Find("Map/Characters/Player");
    ASSERT_NE(player, nullptr);
    ASSERT_NE(game.world.ActiveScene().Find("Map/Characters/Enemy"), nullptr);
    auto* builder = player->GetComponent<Runtime::Components::KillableObjectComponent>();
    ASSERT_NE(builder, nullptr);

    game.Seconds(turn.delaySeconds);
    const SDL_Scancode key = turn.degrees < 0 ? SDL_SCANCODE_RIGHT : SDL_SCANCODE_LEFT;
    game.Input().KeyDown(key);
    const bool reached = game.Until([&] {
        return std::abs(engine::DeltaAngle(rotator->TargetAngle().z, static_cast<float>(turn.degrees))) < 0.5f;
    });
    game.Input().KeyUp(key);
    ASSERT_TRUE(reached) << "the level never turned to " << turn.degrees;
    ASSERT_TRUE(game.Until([&] { return !rotator->IsRotating(); }));
    for (int i = 0; i < 8 * 60 && !builder->Killed(); ++i) game.Frame();

    EXPECT_FALSE(builder->Killed()) << "a first turn of " << turn.degrees << " killed the builder";
    // The rival stays in his cellar, under the floor's line, whichever way the level was turned (a tip
    // left may have dropped the hammer on him: then he is gone).
    engine::Node* rival = game.world.ActiveScene().Find("Map/Characters/Enemy");
    if (!rival) return;
    const engine::Vec2 inRoom = rotator->GetNode().InverseTransformPoint(rival->Position().XY());
    EXPECT_LT(inRoom.y, -2.0f) << "the rival left his cellar";
}

// Both ways, small tips to a half turn; the sizes that reached the builder before the cellar.
INSTANTIATE_TEST_SUITE_P(Turns, Level10FirstTurn,
                         ::testing::Values(FirstTurn{30, 0}, FirstTurn{-30, 3}, FirstTurn{-60, 0}, FirstTurn{-60, 3},
                                           FirstTurn{90, 0}, FirstTurn{-90, 0}, FirstTurn{-135, 0}, FirstTurn{150, 0},
                                           FirstTurn{-150, 0}, FirstTurn{165, 0}, FirstTurn{180, 3},
                                           FirstTurn{-180, 0}),
                         [](const auto& test) {
                             const int d = test.param.degrees;
                             return (d < 0 ? "Right" : "Left") + std::to_string(std::abs(d)) + "After" +
                                    std::to_string(static_cast<int>(test.param.delaySeconds)) + "s";
                         });
