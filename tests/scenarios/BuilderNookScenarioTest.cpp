// The builder shut in a nook one tile wide and two tall (tests/fixtures/levels/BuilderNook.tmj), the room
// turned upside down with the keys in the real game. Halfway through the turn the ray under him finds the
// nook's side wall, and standing up on it would lay him across a gap narrower than he is tall.
#include "game/Runtime/Player/BuilderRoom.h"

#include "engine/physics/PhysicsWorld.h"

#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include <cmath>

using namespace buildertest;

namespace {

constexpr uint32_t GROUND = 1u << 1; // the map's tiles
// Resting contact sinks a body about 0.005 into the ground; anything past this is inside it.
constexpr float SLOP = 0.03f;
// The nook in the room's own coordinates: x from -5 to -4, its floor at y 2 and its ceiling at y 4.
constexpr float NOOK_FLOOR = 2.0f, NOOK_CEILING = 4.0f;

struct BuilderNook : BuilderRoom {
    std::string RoomName() const override { return "BuilderNook"; }
    bool InsideGround() {
        return world.GetSystem<engine::physics::PhysicsWorld>()->BodyOverlapsAt(Body(), Body().Position(),
                                                                                Body().Rotation(), GROUND, SLOP);
    }
    engine::Vec2 InRoom() { return Rotator().GetNode().InverseTransformPoint(Body().Position()); }
};

} // namespace

TEST_F(BuilderNook, TurnedUpsideDownHeNeverSinksIntoTheWallsAndFallsToTheNooksOtherEnd) {
    ASSERT_FALSE(InsideGround());
    ASSERT_NEAR(InRoom().y, NOOK_FLOOR + 0.6f, 0.05f) << "he starts on the nook's floor";
    int insideSteps = 0;
    auto step = [&] {
        RunFrames(1);
        if (InsideGround()) ++insideSteps;
    };

    Keys().KeyDown(SDL_SCANCODE_RIGHT);
    for (int i = 0; i < 600 && std::abs(engine::DeltaAngle(Rotator().TargetAngle().z, 180)) > 0.5f; ++i) step();
    Keys().KeyUp(SDL_SCANCODE_RIGHT);
    for (int i = 0; i < 300 && Rotator().IsRotating(); ++i) step();
    ASSERT_NEAR(std::abs(engine::DeltaAngle(0, Rotator().GetNode().Rotation())), 180, 0.5f);
    for (int i = 0; i < 100; ++i) step();

    EXPECT_EQ(insideSteps, 0) << "physics steps he spent inside the nook's walls";
    // The old ceiling is his floor now: he came down onto it, feet first, and rests there.
    EXPECT_NEAR(InRoom().y, NOOK_CEILING - 0.6f, 0.05f);
    EXPECT_NEAR(InRoom().x, -4.5f, 0.2f) << "in the nook, beside one wall or the other";
    EXPECT_LT(std::abs(Body().Rotation()), 46.0f) << "upright enough to stand";
    EXPECT_LT(Body().Velocity().Length(), 0.05f);
}
