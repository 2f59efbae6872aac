// The rotation wheel: its step arithmetic, and finger drags on it through the real game's UI, which
// turn the level in whole steps and run on by the wheel's last measured turn.
#include "game/Runtime/GameProcess/PuzzleRoom.h"

#include "Code/UI/Components/RotateComponent.h"
#include "Input/PlayerInput.h"

#include "engine/input/InputAction.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "Code/Infrastructure/Services/StaticData/IStaticDataService.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace puzzletest;
using Tamblor::Code::UI::Components::RotateComponent;

TEST(RotationWheelSteps, AnglesDeltasAndStepCountsFollowTheWheelsArithmetic) {
    struct Delta {
        int w, m, delta;
    };
    for (Delta c :
         {Delta{90, 0, 90}, {0, 0, 0}, {270, 0, -90}, {180, 0, -180}, {10, 350, 20}, {350, 10, -20}, {0, 90, -90}})
        EXPECT_EQ(RotateComponent::GetAngleDelta(c.w, c.m), c.delta) << c.w << " from " << c.m;
    struct Steps {
        int delta;
        float step;
        int steps;
    };
    for (Steps c : {Steps{90, 90, 1}, {-180, 90, 2}, {10, 5, 2}, {12, 5, 2}, {-37, 5, 7}, {5, 0, 0}})
        EXPECT_EQ(RotateComponent::GetStepCount(c.delta, c.step), c.steps) << c.delta << " by " << c.step;
}

namespace {

struct Wheel : PuzzleRoom {
    void SetUp() override { Play(json::array({At(1, "Crate", 6, 8, Kind("Red"))})); }
    RotateComponent& Component() { return *Find("RotationWheel/Wheel")->GetComponent<RotateComponent>(); }
    /// The wheel's centre in output pixels (y down).
    engine::Vec2 Centre() {
        const engine::Vec3 ui = Component().GetNode().Position();
        return {ui.x, 1080 - ui.y};
    }
    engine::Vec2 Rim(float degrees, float radius = 150) {
        const float a = degrees * 3.14159265f / 180;
        return Centre() + engine::Vec2{radius * std::cos(a), -radius * std::sin(a)};
    }
    /// Presses inside the rim, moves out to it (the drag begins) and turns along it by `degrees`, one
    /// move a frame; the finger stays down.
    void DragBy(float degrees, int moves = 10) {
        Touch().TouchDown(1, Rim(90, 120));
        RunFrames(1);
        Touch().TouchMove(1, Rim(90));
        RunFrames(1);
        for (int i = 1; i <= moves; ++i) {
            Touch().TouchMove(1, Rim(90 + degrees * i / moves));
            RunFrames(1);
        }
    }
    void Lift(float atDegrees) {
        Touch().TouchUp(1, Rim(90 + atDegrees));
        RunFrames(1);
    }
    float Level() { return engine::WrapAngle360(Rotator().GetNode().Rotation()); }
    float WheelAngle() { return Component().WheelAngle(); }
};

bool OnStep(float angle) { return std::abs(std::remainder(angle, 5.0f)) < 0.01f; }

} // namespace

TEST_F(Wheel, ADragOf37DegreesTurnsTheLevelBy35HeldStillItStaysThereAndTheKeysWaitMeanwhile) {
    auto& haptics = game->ProjectContainer().Resolve<engine::platform::Haptics>();
    const int pulses = haptics.PulseCount();
    auto* keys = Service<Tamblor::Input::PlayerInput>().GravityChange();

    DragBy(37);
    EXPECT_TRUE(Component().IsHeld());
    EXPECT_EQ(haptics.PulseCount(), pulses + 1);
    EXPECT_FALSE(keys->enabled()) << "keys and sticks cannot turn the level while the wheel is held";
    EXPECT_NEAR(WheelAngle(), 35, 0.01f) << "whole steps";
    EXPECT_NEAR(Rotator().TargetAngle().z, 35, 0.01f);
    RunFrames(20); // held still past a measuring period: nothing to run on
    EXPECT_LT(Component().GetNode().LocalScale().x, 1.0f) << "shrunk while held";
    Lift(37);
    EXPECT_TRUE(keys->enabled());
    RunFrames(60);
    EXPECT_NEAR(Level(), 35, 0.5f);
    EXPECT_NEAR(WheelAngle(), 35, 0.01f);
    EXPECT_NEAR(Component().GetNode().LocalScale().x, 1.0f, 1e-3f);
}

TEST_F(Wheel, ReleasedWhileTurningWheelAndLevelRunOnByTheLastMeasuredTurnToAWholeStep) {
    DragBy(-37, 12);
    const float released = WheelAngle();
    EXPECT_NEAR(released, 325, 0.01f);
    Lift(-37);
    RunFrames(90); // the run-on lasts 0.8 s
    EXPECT_TRUE(OnStep(WheelAngle())) << WheelAngle();
    EXPECT_LT(engine::DeltaAngle(released, WheelAngle()), -1.0f) << "it ran on clockwise";
    EXPECT_NEAR(engine::DeltaAngle(WheelAngle(), Level()), 0, 0.5f) << "the level went with it";
}

TEST_F(Wheel, AKeyTurnMakesTheWheelJumpToTheNewTarget) {
    Rotator().RotateByInput(1); // as a held right arrow does in a physics step
    RunFrames(1);               // the wheel jumps when the level's tween starts
    EXPECT_NEAR(WheelAngle(), 355, 0.01f);
}

TEST_F(Wheel, InTheTutorialADragPlaysOneScriptedTurnPerPermission) {
    Component().SetTutorialMode(true);
    Component().SetTutorialState({true, true, 310});
    std::vector<Tamblor::Code::UI::Components::RotateState> done;
    Component().RotateDone.Subscribe(&done, [&](Tamblor::Code::UI::Components::RotateState s) { done.push_back(s); });

    DragBy(-20); // clockwise, the way the state asks
    Lift(-20);
    RunFrames(100); // twice the run-on time
    EXPECT_NEAR(Level(), 310, 0.5f);
    EXPECT_NEAR(WheelAngle(), 310, 0.5f);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_FALSE(done[0].CanRotate);
    EXPECT_TRUE(done[0].RotateClockwise);

    DragBy(-20); // the permission is used up
    Lift(-20);
    RunFrames(60);
    EXPECT_NEAR(Level(), 310, 0.5f);
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(Wheel, TheLevelBalanceWidensTheWheelsTouchAreaByItsPadding) {
    auto* image = Component().GetNode().GetComponent<engine::ui::Image>();
    ASSERT_NE(image, nullptr);
    const float pad = -static_cast<float>(
        Service<Services::StaticData::IStaticDataService>().GetBalanceStaticData().RotatorRaycastPadding());
    EXPECT_EQ(image->raycastPadding.left, pad);
    EXPECT_EQ(image->raycastPadding.bottom, pad);
    EXPECT_EQ(image->raycastPadding.right, pad);
    EXPECT_EQ(image->raycastPadding.top, pad);
    // A press just outside the drawn wheel, within the padding, still turns it.
    const float outside = Component().GetNode().GetComponent<engine::ui::RectTransform>()->Size().x / 2 + 10;
    Touch().TouchDown(1, Rim(90, outside));
    RunFrames(1);
    Touch().TouchMove(1, Rim(80, outside));
    RunFrames(1);
    Touch().TouchMove(1, Rim(60, outside));
    RunFrames(1);
    EXPECT_TRUE(Component().IsHeld());
    Lift(-30);
}
