// Level01's shipped recording, played into the real game: the keys turn the level and every crate comes
// to rest on the blueprint position of its kind.
#include "support/GameHarness.h"

#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Runtime/Environment/MapRotator.h"

#include "engine/input/InputRecording.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

using testing_support::GameHarness;

TEST(Level01Solution, TheRecordedTurnsPutEveryCrateOnItsPosition) {
    std::string error;
    auto recording = engine::input::InputRecordingFormat::Load(TAMBLOR_CONTENT_DIR "/replays/Level01.jsonl", error);
    ASSERT_TRUE(recording) << error;
    const uint64_t lastFrame = recording->back().frame;

    GameHarness game;
    ASSERT_TRUE(game.Start());
    game.world.AddSystem<engine::input::InputReplay>(engine::input::InputReplay::ORDER,
                                                     *game.world.GetSystem<engine::input::InputSystem>(),
                                                     std::move(*recording));
    ASSERT_TRUE(game.Until([&] { return game.world.GetTime().FrameCount() > lastFrame + 240; }, 4000));
    ASSERT_EQ(game.SceneName(), "Level01");

    engine::Node* crates = game.world.ActiveScene().Find("Map/Crates");
    engine::Node* positions = game.world.ActiveScene().Find("Map/BlueprintPositions");
    ASSERT_NE(crates, nullptr);
    ASSERT_NE(positions, nullptr);
    ASSERT_EQ(crates->ChildCount(), positions->ChildCount());
    for (size_t i = 0; i < crates->ChildCount(); ++i) {
        engine::Node* crate = crates->Child(i);
        SCOPED_TRACE(crate->Name());
        EXPECT_LT((crate->Position().XY() - positions->Child(i)->Position().XY()).Length(), 0.15f);
        EXPECT_LT(crate->GetComponent<engine::physics::Rigidbody2D>()->Velocity().Length(), 0.05f);
    }
    // The level ends where it began: upright.
    auto* rotator = game.Resolve<Tamblor::Code::Infrastructure::Services::SceneContext::ISceneContextService>().MapRotator();
    ASSERT_NE(rotator, nullptr);
    EXPECT_NEAR(engine::DeltaAngle(rotator->GetNode().Rotation(), 0), 0, 0.5f);
}
