// The builder in his test room, played with recorded keys through the real game: the room turns and he
// stands up on the old wall, he pushes a crate, and a falling hammer kills him once.
#include "game/Runtime/Player/BuilderRoom.h"

#include "engine/input/InputRecording.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace buildertest;
using Infrastructure::Data::DeathReason;

namespace {

struct BuilderScenario : BuilderRoom {
    /// Plays a recording from tests/fixtures/replays, its frame 0 being the next frame; returns the
    /// frame of its last event, counted from now.
    uint64_t Play(const std::string& name) {
        std::string error;
        auto events = engine::input::InputRecordingFormat::Load(
            std::string(TAMBLOR_TEST_FIXTURES_DIR) + "/replays/" + name + ".jsonl", error);
        EXPECT_TRUE(events) << error;
        if (!events) return 0;
        const uint64_t start = world.GetTime().FrameCount() + 1;
        for (auto& e : *events) e.frame += start;
        const uint64_t last = events->back().frame - start;
        world.AddSystem<engine::input::InputReplay>(engine::input::InputReplay::ORDER,
                                                    *world.GetSystem<engine::input::InputSystem>(), std::move(*events));
        return last;
    }
    bool StandsUpright() {
        return Part<Runtime::Components::GroundCheckComponent>()->IsGrounded() && std::abs(Body().Rotation()) < 5.0f &&
               Body().Velocity().Length() < 0.5f;
    }
};

} // namespace

TEST_F(BuilderScenario, TurnedAQuarterByTheKeysTheRoomDropsHimOnTheOldWallWhereHeStandsUprightWithinASecond) {
    const uint64_t last = Play("BuilderRoomQuarterTurn");
    RunFrames(static_cast<int>(last) + 1);
    ASSERT_TRUE(Until([&] { return !Rotator().IsRotating(); }, 100));
    ASSERT_NEAR(engine::DeltaAngle(0, Rotator().GetNode().Rotation()), 90.0f, 0.5f)
        << "a quarter turn counter-clockwise";
    EXPECT_TRUE(Until([&] { return StandsUpright(); }, 50))
        << "within 1 s (50 frames of 0.02 s); at " << Body().Rotation() << " deg";
    // In the room's own frame he stands on what was its left wall, his feet toward it.
    const engine::Vec2 inRoom = Rotator().GetNode().InverseTransformPoint(Body().Position());
    EXPECT_NEAR(inRoom.x, -5.0f + 0.6f, 0.1f);
    EXPECT_NEAR(engine::DeltaAngle(Rotator().GetNode().Rotation(), Body().Rotation()), -90.0f, 5.0f);
}

TEST_F(BuilderScenario, HoldingDBesideTheCrateMovesItAtLeastATileAndShowsHimPushing) {
    engine::Node* crate = Crate();
    const float crateX = crate->Position().x;
    PlaceBuilder(crateX - 0.48f - 0.32f);
    RunFrames(10);
    const float builderX = Body().Position().x;
    const uint64_t last = Play("BuilderRoomPushRight");
    bool pushed = false;
    for (uint64_t i = 0; i <= last; ++i) {
        RunFrames(1);
        pushed = pushed ||
                 Part<Runtime::Components::PlayerAnimatorComponent>()->CurrentAnimationState() == AnimationName::Push;
    }
    EXPECT_GE(crate->Position().x - crateX, 1.0f);
    EXPECT_GE(Body().Position().x - builderX, 1.0f) << "he walks with the crate he pushes";
    EXPECT_TRUE(pushed);
    EXPECT_LT(std::abs(crate->Position().y - (FLOOR_TOP + 0.48f)), 0.05f) << "the crate stays on the floor";
}

TEST_F(BuilderScenario, AHammerDroppedFromFourTilesKillsHimOnceAndBreaksWithItsEffectOneLaidOnHimKillsNobody) {
    auto* killable = Player()->GetKillableObject();
    std::vector<DeathReason> deaths;
    killable->OnObjectKilled.Subscribe(&deaths, [&deaths](DeathReason r) { deaths.push_back(r); });
    const float headTop = STANDING_Y + 0.6f;
    const float hammerHalf = 0.45f;

    // Laid on him: a hair above his head.
    engine::Handle<engine::Node> slow(Make("Level/Hammer", {Body().Position().x, headTop + hammerHalf + 0.02f}));
    ASSERT_TRUE(slow);
    RunFrames(100);
    EXPECT_TRUE(deaths.empty());
    EXPECT_FALSE(killable->Killed());
    EXPECT_TRUE(slow) << "too slow to break";
    world.Destroy(slow.Get());
    RunFrames(1);

    // Dropped: its underside four tiles above his head.
    engine::Handle<engine::Node> fast(Make("Level/Hammer", {Body().Position().x, headTop + 4 + hammerHalf}));
    ASSERT_TRUE(fast);
    const engine::Vec2 fallenTo{Body().Position().x, headTop};
    ASSERT_TRUE(Until([&] { return !fast; }, 100)) << "it breaks on him";
    EXPECT_EQ(deaths, std::vector<DeathReason>{DeathReason::HeavyTool});
    EXPECT_EQ(Part<Runtime::Components::PlayerAnimatorComponent>()->CurrentAnimationState(), AnimationName::Die);
    engine::Node* effect = nullptr;
    for (auto& root : world.ActiveScene().Roots())
        if (root->Name() == "ToolBreak") effect = root.get();
    ASSERT_NE(effect, nullptr) << "the break effect is left where the hammer died";
    EXPECT_LT((effect->Position().XY() - fallenTo).Length(), 1.0f);
    EXPECT_EQ(effect->Rotation(), 0.0f);
    engine::Handle<engine::Node> effectHandle(effect);
    RunFrames(60);
    EXPECT_FALSE(effectHandle) << "the effect removes itself once played";
    EXPECT_EQ(deaths.size(), 1u);
}
