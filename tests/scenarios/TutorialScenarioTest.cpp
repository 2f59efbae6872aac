// Level01, the tutorial, played from an empty store by its shipped touch recording in the real game: the
// hints come one after another, drags the hint does not ask for do nothing, the released crate is nailed
// and the level is won.
#include "support/GameHarness.h"

#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Runtime/Components/ObjectNailComponent.h"
#include "Code/Runtime/Environment/MapRotator.h"
#include "Code/UI/Components/RotateComponent.h"

#include "engine/input/InputRecording.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

using Tamblor::Code::Runtime::Components::ObjectNailComponent;
using testing_support::GameHarness;

namespace {

// Reads every event since the harness was made, not just those since the last call, so each
// comparison below covers the whole history and a repeated or skipped step fails it. A step event
// without `current_state` throws from `at`.
std::vector<std::string> TutorialSteps(GameHarness& game) {
    std::vector<std::string> steps;
    for (const auto& e : game.Analytics().Events())
        if (e.name == "tutorial_state_activated") steps.push_back(e.parameters.at("current_state"));
    return steps;
}

bool Sent(GameHarness& game, const std::string& name) {
    for (const auto& e : game.Analytics().Events())
        if (e.name == name) return true;
    return false;
}

} // namespace

TEST(TutorialScenario, TheRecordedTouchesPlayTheThreeStepsInOrderAndWinTheLevel) {
    std::string error;
    auto recording = engine::input::InputRecordingFormat::Load(TAMBLOR_CONTENT_DIR "/replays/Level01.jsonl", error);
    ASSERT_TRUE(recording) << error;
    // Read here because the recording is moved into the replay below and can't be asked
    // afterwards. `back()` needs at least one recorded event.
    const uint64_t lastFrame = recording->back().frame;

    GameHarness game;
    engine::render::NullRenderer renderer(1920, 1080); // a camera, so taps find their crate
    game.world.AddSystem<engine::render::RenderSystem>(engine::SystemOrder::Render, renderer);
    ASSERT_TRUE(game.Start());
    game.world.AddSystem<engine::input::InputReplay>(
        engine::input::InputReplay::ORDER, *game.world.GetSystem<engine::input::InputSystem>(), std::move(*recording));
    ASSERT_TRUE(game.Until([&] { return game.SceneName() == "Level01"; }));
    game.Frame();
    engine::Scene& level = game.world.ActiveScene();
    // The order matters: a hint's index here is the number `note` records, so 0 is the right turn,
    // 1 the nail and 2 the left turn.
    engine::Node* hints[] = {level.Find("RotationWheel/Tutorial/RotateRight"),
                             level.Find("RotationWheel/Tutorial/Nail"),
                             level.Find("RotationWheel/Tutorial/RotateLeft")};
    for (engine::Node* hint : hints) ASSERT_NE(hint, nullptr);
    auto* context = &game.Resolve<Tamblor::Code::Infrastructure::Services::SceneContext::ISceneContextService>();
    engine::Node& map = context->MapRotator()->GetNode();
    auto* wheel = level.Find("RotationWheel/Wheel")->GetComponent<Tamblor::Code::UI::Components::RotateComponent>();
    engine::Node* crates = level.Find("Map/Crates");
    ASSERT_EQ(crates->ChildCount(), 2u);
    // The first crate is the one the tutorial lets the player nail; the second is the control that
    // must stay locked throughout.
    auto* released = crates->Child(0)->GetComponent<ObjectNailComponent>();
    auto* other = crates->Child(1)->GetComponent<ObjectNailComponent>();
    EXPECT_EQ(TutorialSteps(game), (std::vector<std::string>{"Started", "Step1"})) << "before any input";

    // Which hint shows, each time it changes: -1 for none.
    std::vector<int> shown;
    // Adds an entry only on a change, so a hint shown for 300 frames counts once, while one that
    // flickers off and on again leaves extra entries and fails the final comparison.
    auto note = [&] {
        int now = -1;
        for (int i = 0; i < 3; ++i)
            if (hints[i]->IsActiveInHierarchy()) now = now == -1 ? i : 9; // 9: two at once
        if (shown.empty() || shown.back() != now) shown.push_back(now);
    };
    // `frame` is an absolute count of the world's frames, boot included, not a number of frames to
    // run; a frame already reached returns at once. Sampling after every frame keeps a briefly
    // shown hint from being missed.
    auto runTo = [&](uint64_t frame) {
        while (game.world.GetTime().FrameCount() < frame) {
            game.Frame();
            note();
        }
    };

    // This stop and the next one are tied to the timing of the shipped recording: a new recording
    // with other timing needs new numbers.
    runTo(490); // the drag the wrong way is over
    EXPECT_NEAR(engine::DeltaAngle(map.Rotation(), 0), 0, 0.01f) << "a counter-clockwise drag does not turn";
    EXPECT_EQ(TutorialSteps(game).size(), 2u);

    // 310 is the same heading as -50, a clockwise turn of 50 degrees. DeltaAngle compares around
    // the circle, so either form of the angle passes.
    runTo(890); // the first turn is done and a second drag came while the nail was asked for
    EXPECT_NEAR(engine::DeltaAngle(map.Rotation(), 310), 0, 0.01f) << "the drag during the nail step did nothing";
    EXPECT_EQ(TutorialSteps(game), (std::vector<std::string>{"Started", "Step1", "Step2"}));
    EXPECT_FALSE(released->TutorialMode) << "released for its nailing";
    EXPECT_TRUE(other->TutorialMode);

    // The condition samples the hints before it looks for the event, so the hint state in the
    // frame of completion is still recorded. The limit counts from this point, not from the start
    // of the game.
    ASSERT_TRUE(game.Until(
        [&] {
            note();
            return Sent(game, "level_completed");
        },
        static_cast<int>(lastFrame) + 600));
    // From 310 to 50 is 100 degrees counter-clockwise through zero.
    EXPECT_NEAR(engine::DeltaAngle(map.Rotation(), 50), 0, 0.01f);
    EXPECT_EQ(TutorialSteps(game), (std::vector<std::string>{"Started", "Step1", "Step2", "Step3", "Finished"}));
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, -1})) << "clockwise, nail, counter-clockwise, then none";
    EXPECT_TRUE(released->Nailed());
    EXPECT_TRUE(released->TutorialMode) << "back in tutorial mode after its one nailing";
    EXPECT_FALSE(other->Nailed());
    EXPECT_TRUE(other->TutorialMode) << "never released";
    EXPECT_FALSE(wheel->TutorialMode()) << "the wheel turns freely once the tutorial is done";
    // This loop passes when no crate was nailed at all; the check after it rules that out.
    for (const auto& e : game.Analytics().Events()) {
        if (e.name == "box_nailed_in_place") {
            EXPECT_EQ(e.parameters.at("box_name"), "BlueCrate0");
        }
    }
    EXPECT_TRUE(Sent(game, "box_nailed_in_place")) << "nailed on its blueprint position";
}
