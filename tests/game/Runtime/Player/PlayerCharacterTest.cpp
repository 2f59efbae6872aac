// The builder's two states, played with the keys in a room of real physics.
#include "game/Runtime/Player/BuilderRoom.h"
#include "support/CharacterRig.h"

#include "Code/Runtime/Systems/GameProcess/ExitDoorTrigger.h"

#include "engine/core/Log.h"
#include "engine/input/InputActionMap.h"
#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <vector>

using namespace buildertest;
using Infrastructure::Data::DeathReason;

namespace {

constexpr float OPEN_FLOOR_X = -3.5f;
// The wall's inner face is at x 5, so his centre is 0.38 from it; with a half width of 0.3 an
// upright body leaves a gap of 0.08 and still counts as on the wall.
constexpr float BESIDE_RIGHT_WALL_X = 4.62f;

struct BuilderStates : BuilderRoom {
    /// The clamped x for a held key, with the body turned to exactly `rotation` degrees.
    /// Facing left, his wall probe looks up the slope instead of into the floor.
    float ClampedFor(SDL_Scancode key, float x, float rotation, bool faceLeft) {
        // The key of the previous case is still held here; both are released and a frame is run so
        // that the new case starts from no input.
        Keys().KeyUp(SDL_SCANCODE_A);
        Keys().KeyUp(SDL_SCANCODE_D);
        RunFrames(1);
        auto* mirror = Part<Runtime::Components::Movement::MirrorComponent>();
        faceLeft ? mirror->EnableMirror() : mirror->DisableMirror();
        // A tilted capsule rests lower: half its width plus the tilted half of its straight part.
        const float restY = FLOOR_TOP + 0.3f + 0.3f * std::abs(std::cos(rotation * engine::DEG2RAD)) + 0.01f;
        // An upright body gets y -3.39; at 50 degrees the cosine is about 0.643, which gives about
        // -3.50. The last 0.01 starts him just above the floor instead of inside it.
        PlaceBuilder(x, restY, testing_support::ExactRotation(rotation));
        RunFrames(1);
        // Compared exactly because some cases sit right on a limit, where a small rounding error
        // could turn a free input into a locked one.
        EXPECT_EQ(Body().Rotation(), rotation);
        Keys().KeyDown(key);
        // One frame is enough for the key to reach the clamped input, and leaves the body little
        // time to move away from the pose under test.
        RunFrames(1);
        return Basic().GetCurrentInput().x;
    }
};

} // namespace

TEST_F(BuilderStates, InputLocksAgainstSteepGroundAndWallsOnlyPastTheirAnglesAndInOppositeSenses) {
    // Hold the tilt still: the stand-up would otherwise undo it at 45 degrees.
    Part<Runtime::Components::NormalDetectorComponent>()->SetEnabled(false);
    // `expected` is the clamped x: 1 is right, -1 is left and 0 means the input is locked.
    struct Case {
        float x, rotation;
        SDL_Scancode key;
        float expected;
        bool onWall;
    };
    // The cases pair a tilt on the limit with one past it, and the locked key with the free one.
    // At 50 degrees on open floor D gives 0 while A still gives -1; at 12 degrees on the wall it
    // is A that gives 0 while D still gives 1.
    const Case cases[] = {
        // On the ground: a counter-clockwise tilt past 46 locks rightward input.
        {OPEN_FLOOR_X, 46, SDL_SCANCODE_D, 1, false},
        {OPEN_FLOOR_X, 50, SDL_SCANCODE_D, 0, false},
        {OPEN_FLOOR_X, 50, SDL_SCANCODE_A, -1, false},
        {OPEN_FLOOR_X, -46, SDL_SCANCODE_A, -1, false},
        {OPEN_FLOOR_X, -50, SDL_SCANCODE_A, 0, false},
        {OPEN_FLOOR_X, -50, SDL_SCANCODE_D, 1, false},
        // Against a wall: a counter-clockwise tilt past 10 locks leftward input.
        {BESIDE_RIGHT_WALL_X, 10, SDL_SCANCODE_A, -1, true},
        {BESIDE_RIGHT_WALL_X, 12, SDL_SCANCODE_A, 0, true},
        {BESIDE_RIGHT_WALL_X, 12, SDL_SCANCODE_D, 1, true},
        {BESIDE_RIGHT_WALL_X, -10, SDL_SCANCODE_D, 1, true},
        {BESIDE_RIGHT_WALL_X, -12, SDL_SCANCODE_D, 0, true},
        {BESIDE_RIGHT_WALL_X, 0, SDL_SCANCODE_D, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", rotation " << c.rotation << ", key " << c.key);
        // He faces left just for the open-floor cases with a negative tilt. In the wall cases he
        // keeps facing right, towards the wall he stands beside.
        const float clamped = ClampedFor(c.key, c.x, c.rotation, !c.onWall && c.rotation < 0);
        // The ground and wall checks confirm which rule the case exercises; without them a
        // right-looking clamp could come from the other one.
        EXPECT_TRUE(Part<Runtime::Components::GroundCheckComponent>()->IsGrounded());
        EXPECT_EQ(Part<Runtime::Components::WallCheckComponent>()->IsPlayerOnWall(), c.onWall);
        EXPECT_EQ(clamped, c.expected);
    }
}

TEST_F(BuilderStates, WhileNailPlaysInputIsNoneSoTheFacingHoldsButRunOrIdleStillReadsTheKeys) {
    auto* mirror = Part<Runtime::Components::Movement::MirrorComponent>();
    auto* animator = Part<Runtime::Components::PlayerAnimatorComponent>();
    // Turned away from the key about to be pressed, so that a change of facing would show.
    mirror->EnableMirror(); // facing left
    Keys().KeyDown(SDL_SCANCODE_D);
    animator->PlayAnimation(AnimationName::Nail);
    RunFrames(1);
    EXPECT_TRUE(mirror->Mirrored()) << "the clamped input is (0, 0): he keeps facing left";
    EXPECT_EQ(Part<Runtime::Components::MovementComponent>()->InputVector().x, 0);
    EXPECT_EQ(animator->CurrentAnimationState(), AnimationName::Run) << "the raw input still chose Run";
    // Run has replaced Nail by the end of the first frame, so in this one the held key passes
    // through unclamped and turns him.
    RunFrames(1);
    EXPECT_FALSE(mirror->Mirrored()) << "without Nail the same key turns him right";
}

TEST_F(BuilderStates, HoldingOnlyWPlaysRunWithoutTurningOrMoving) {
    auto* mirror = Part<Runtime::Components::Movement::MirrorComponent>();
    mirror->EnableMirror();
    // Taken before the key goes down, so that any drift over the 20 frames is measured from rest.
    const float x = Body().Position().x;
    Keys().KeyDown(SDL_SCANCODE_W);
    RunFrames(20);
    EXPECT_EQ(Part<Runtime::Components::PlayerAnimatorComponent>()->CurrentAnimationState(), AnimationName::Run);
    EXPECT_TRUE(mirror->Mirrored());
    EXPECT_EQ(Basic().GetCurrentInput().x, 0);
    EXPECT_NEAR(Body().Position().x, x, 0.01f);
}

TEST_F(BuilderStates, DeathTurnsEveryActionOffStopsSidewaysMotionEachStepWhileHeFallsAndHappensOnce) {
    auto* killable = Player()->GetKillableObject();
    std::vector<DeathReason> deaths;
    killable->OnObjectKilled.Subscribe(&deaths, [&deaths](DeathReason r) { deaths.push_back(r); });
    // Four units above the floor's top, so that he is still falling through all ten frames of the
    // loop below.
    PlaceBuilder(OPEN_FLOOR_X, FLOOR_TOP + 4);
    killable->KillObject(DeathReason::Falling);
    killable->KillObject(DeathReason::HeavyTool);
    EXPECT_EQ(deaths, std::vector<DeathReason>{DeathReason::Falling}) << "a second kill raises nothing";

    engine::input::InputActionMap& map = PlayerInput().Movement()->actionMap();
    for (const char* action : {"Movement", "GravityChange", "Escape", "Space", "NailObject", "TouchPress"}) {
        ASSERT_NE(map.FindAction(action), nullptr) << action;
        EXPECT_FALSE(map.FindAction(action)->enabled()) << action;
    }
    // A turn key, held through the whole loop so that the last check would catch a level that
    // still answers it.
    Keys().KeyDown(SDL_SCANCODE_RIGHT);
    float lastY = Body().Position().y;
    for (int i = 0; i < 10; ++i) {
        // Sideways speed is put back before each frame, so the zero read afterwards must come from
        // a stop made in that frame and not from one made once at death. The vertical speed is
        // passed through so that the fall goes on undisturbed.
        Body().SetVelocity({4, Body().Velocity().y});
        RunFrames(1);
        EXPECT_EQ(Body().Velocity().x, 0) << "frame " << i;
        EXPECT_LT(Body().Position().y, lastY) << "gravity still acts";
        lastY = Body().Position().y;
    }
    EXPECT_EQ(Part<Runtime::Components::PlayerAnimatorComponent>()->CurrentAnimationState(), AnimationName::Die)
        << "killed in mid-air he keeps Die";
    EXPECT_FALSE(Rotator().IsRotating()) << "the turn keys are off too";
}

TEST_F(BuilderStates, EnteringAndLeavingTheExitDoorRaisesTrueThenFalseAndOtherTriggersNothing) {
    std::vector<bool> reports;
    Player()->OnExitStatusChanged.Subscribe(&reports, [&reports](bool inside) { reports.push_back(inside); });
    engine::Node* door = Find("Map/Props/ExitDoor");
    ASSERT_NE(door, nullptr);
    ASSERT_NE(door->GetComponent<Runtime::Systems::GameProcess::ExitDoorTrigger>(), nullptr);

    // A trigger without the door's component, placed where the builder will stand first, so he has
    // touched it before he gets to the door.
    engine::Node* other = world.CreateNode("SomeTrigger", world.ActiveScene());
    other->SetPosition({-2.5f, STANDING_Y, 0});
    auto* area = other->AddComponent<engine::physics::BoxCollider>(engine::Vec2{1, 2});
    area->SetTrigger(true);
    area->SetLayer(6);

    PlaceBuilder(-2.5f);
    RunFrames(5);
    PlaceBuilder(door->Position().x);
    RunFrames(5);
    // A single entry shows two things: the plain trigger reported nothing, and staying in the door
    // for several frames does not repeat the report.
    EXPECT_EQ(reports, std::vector<bool>{true});
    PlaceBuilder(OPEN_FLOOR_X);
    RunFrames(5);
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

namespace {

// The room with a player template that lacks one of the parts the builder needs.
struct BrokenBuilderTemplate : BuilderRoom {
    // As a member it exists before SetUp runs, so it catches errors logged while the level loads.
    engine::LogCapture log;
    void SetUp() override {
        std::ifstream in(Content() / "templates/Characters/Player.json");
        nlohmann::json player = nlohmann::json::parse(in);
        auto& components = player["components"];
        // Erasing slides the next element into the freed place, so i steps back to visit that
        // index again: after erasing 2, i becomes 1 and the loop returns it to 2. At 0 the
        // unsigned index wraps and the increment brings it back to 0.
        for (size_t i = 0; i < components.size(); ++i)
            if (components[i]["type"] == "WallCheckComponent") components.erase(i--);
        // The edited template must be written before the base SetUp, which plays the level and
        // needs the player made from it.
        Write("templates/Characters/Player.json", player.dump(2));
        BuilderRoom::SetUp();
    }
};

} // namespace

TEST_F(BrokenBuilderTemplate, ABuilderMissingAPartIsNamedAndStandsStillWhileTheLevelPlaysOn) {
    EXPECT_FALSE(Player()->IsInitialized());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "WallCheckComponent"));
    Keys().KeyDown(SDL_SCANCODE_D);
    Keys().KeyDown(SDL_SCANCODE_LEFT);
    RunFrames(60);
    // After 60 frames the turn may be under way or already finished, so either sign of it is
    // accepted.
    EXPECT_TRUE(Rotator().IsRotating() || Rotator().TargetAngle().z != 0) << "the level still turns";
    EXPECT_FALSE(Player()->GetKillableObject()->Killed());
}
