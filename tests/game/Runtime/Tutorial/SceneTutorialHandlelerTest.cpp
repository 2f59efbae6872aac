// The tutorial handler on small maps of its own: what it does when a level gives it nothing to nail.
#include "game/Level/LevelFixture.h"

#include "Code/Runtime/Tutorial/SceneTutorialHandleler.h"
#include "Code/UI/Components/RotateComponent.h"

#include "engine/core/Log.h"
#include "engine/platform/MemoryAnalyticsReporter.h"

using namespace leveltest;
using Tamblor::Code::Runtime::Tutorial::SceneTutorialHandleler;

namespace {

// Adds a way to read the tutorial's progress from outside: the steps are recovered, in the order
// reported, from the analytics events the running game sends.
struct TutorialLevel : LevelFixture {
    std::vector<std::string> Steps() {
        // The cast is to a reference, so it throws if the game is bound to a reporter other than
        // the in-memory one.
        auto& reporter = dynamic_cast<engine::platform::MemoryAnalyticsReporter&>(
            game->ProjectContainer().Resolve<engine::platform::AnalyticsReporter>());
        std::vector<std::string> steps;
        for (const auto& e : reporter.Events())
            if (e.name == "tutorial_state_activated") steps.push_back(e.parameters.at("current_state"));
        return steps;
    }
};

} // namespace

TEST_F(TutorialLevel, ATutorialWithoutACrateToNailNamesTheProblemAndGoesOnToTheLastTurn) {
    // The map holds a player spawn and the tutorial object but no crate, which is the one
    // condition this test is about.
    WriteMap("NoCrates",
             Map(8, 7, {{"Spawns", json::array({Object(1, "PlayerSpawn", 1, 5, 0, 0)})}, {"Tutorial", json::array({[] {
                                                                                              auto o =
                                                                                                  Object(2, "Tutorial",
                                                                                                         0, 0, 0, 0);
                                                                                              o["name"] = "Tutorial";
                                                                                              return o;
                                                                                          }()})}}));
    Start();
    ASSERT_TRUE(Load("NoCrates"));
    RunFrames(2);
    // Checked before the next line follows the pointer, so a level without its tutorial node fails
    // here instead of crashing.
    ASSERT_NE(Find("RotationWheel/Tutorial"), nullptr);
    auto* handler = Find("RotationWheel/Tutorial")->GetComponent<SceneTutorialHandleler>();
    auto* wheel = Find("RotationWheel/Wheel")->GetComponent<Tamblor::Code::UI::Components::RotateComponent>();
    ASSERT_NE(handler, nullptr);
    EXPECT_TRUE(wheel->TutorialMode()) << "the tutorial puts its level's wheel in its scripted mode";
    EXPECT_TRUE(wheel->TutorialState().RotateClockwise);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"Started", "Step1"}));

    // Created after the level has loaded, so the message looked for below comes from the call that
    // follows and not from start-up.
    engine::LogCapture log;
    handler->RotateTutorial(SceneTutorialHandleler::FIRST_TURN); // the wheel's first turn is done
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no active crate"));
    EXPECT_EQ(handler->ReleasedCrate(), nullptr);
    // One call moves on by two steps, from Step1 to Step3, with no frame run in between: without a
    // crate there is nothing for Step2 to wait for.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"Started", "Step1", "Step2", "Step3"}));
    EXPECT_TRUE(wheel->TutorialState().CanRotate) << "the last turn is allowed: no dead end";
    // The direction is reversed from the first turn, which was clockwise, and agrees with the
    // RotateLeft hint expected below. The Nail hint stays off.
    EXPECT_FALSE(wheel->TutorialState().RotateClockwise);
    EXPECT_FALSE(Find("RotationWheel/Tutorial/Nail")->IsActiveSelf());
    EXPECT_TRUE(Find("RotationWheel/Tutorial/RotateLeft")->IsActiveSelf());
}
