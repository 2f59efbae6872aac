/*
 * Checks the animator's state machine, its choice of sprite frames and the errors of its
 * controller parser. The fixture tests drive a world in ticks of 0.05 s, so a state of 4 frames at
 * 8 fps takes ten ticks per pass, and the expected states follow from counting ticks. The frame
 * test instead advances an animator by hand with a small atlas written to a temporary folder, and
 * the parser test feeds in one broken definition after another.
 */
#include "support/TempFolder.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAtlas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;
using namespace engine::animation;

namespace {

// Four states of 4 frames at 8 fps: each pass lasts 0.5 s.
const char* CONTROLLER = R"({
  "parameters": [
    {"name": "Grounded", "type": "bool", "default": true},
    {"name": "Speed", "type": "float"},
    {"name": "Hit", "type": "trigger"}
  ],
  "layers": [{
    "defaultState": "Idle",
    "states": [
      {"name": "Idle", "frames": ["a", "b", "c", "d"], "fps": 8, "loop": true},
      {"name": "Run", "frames": ["a", "b", "c", "d"], "fps": 8, "loop": true},
      {"name": "Fall", "frames": ["a", "b", "c", "d"], "fps": 8, "loop": true},
      {"name": "Landing", "frames": ["a", "b", "c", "d"], "fps": 8, "loop": false},
      {"name": "Die", "frames": ["a", "b", "c", "d"], "fps": 8, "loop": false}
    ],
    "transitions": [
      {"from": "Any", "to": "Die", "conditions": [{"parameter": "Hit"}]},
      {"from": "Any", "to": "Fall", "conditions": [{"parameter": "Grounded", "mode": "ifNot"}]},
      {"from": "Fall", "to": "Landing", "conditions": [{"parameter": "Grounded"}]},
      {"from": "Landing", "to": "Idle", "exitTime": 1},
      {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.1}]},
      {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.1}], "duration": 0.5}
    ]
  }]
})";

// Gives each test a new world with one animated node. Grounded defaults to true in the controller,
// which keeps the transition from any state to Fall from firing before a test asks for it.
struct AnimatorFixture : ::testing::Test {
    World world;
    Animator* animator = nullptr;
    void SetUp() override {
        // World ticks move the animator through this system, so it is added before any test calls
        // Frames.
        world.AddSystem<AnimationSystem>(SystemOrder::Animation);
        std::string error;
        auto controller = AnimatorController::Parse(CONTROLLER, "test", error);
        ASSERT_TRUE(controller) << error;
        Node* n = world.CreateNode("hero");
        n->AddComponent<render::SpriteRenderer>();
        animator = n->AddComponent<Animator>();
        // No atlas is passed, because these tests look at states and times and never at the sprite
        // shown.
        animator->SetController(controller, nullptr);
    }
    bool In(const char* state) const { return animator->GetCurrentStateInfo().IsName(state); }
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) world.Tick(dt);
    }
};

} // namespace

TEST_F(AnimatorFixture, TransitionsFollowParametersTriggersAndExitTimes) {
    EXPECT_TRUE(In("Idle"));
    animator->SetFloat("Speed", 0.5f);
    // Speed 0.5 is above the 0.1 threshold, so a single tick is enough to leave Idle.
    Frames(1);
    EXPECT_TRUE(In("Run"));
    animator->SetBool("Grounded", false); // from any state
    Frames(1);
    EXPECT_TRUE(In("Fall"));
    // Grounded is still false, so the condition for entering Fall holds on each of these ticks
    // while Fall is already current.
    Frames(3);
    EXPECT_TRUE(In("Fall")) << "no transition back to itself";
    animator->SetBool("Grounded", true);
    Frames(1);
    EXPECT_TRUE(In("Landing"));
    Frames(9); // 0.45 s of a 0.5 s one-shot
    EXPECT_TRUE(In("Landing"));
    // The first of these ticks brings Landing to about 0.5 s, its exit time of 1. The others leave
    // room for the two steps that follow, Landing to Idle and Idle to Run.
    Frames(3);
    EXPECT_TRUE(In("Run")) << "landing ended: idle, then on to run because Speed is still high";
    animator->SetTrigger("Hit");
    Frames(1);
    EXPECT_TRUE(In("Die"));
    Frames(1);
    EXPECT_TRUE(In("Die")) << "the trigger was used up";
}

TEST_F(AnimatorFixture, CrossFadeKeepsTheOldStateCurrentUntilItEnds) {
    animator->SetFloat("Speed", 1.0f);
    Frames(1);
    ASSERT_TRUE(In("Run"));
    animator->SetFloat("Speed", 0.0f);
    // Speed 0 is below the 0.1 threshold, which starts the fade; Run stays the current state while
    // it lasts.
    Frames(1); // the Run -> Idle transition fades over half a pass (0.25 s)
    EXPECT_TRUE(In("Run"));
    EXPECT_TRUE(animator->IsInTransition());
    // Six ticks are 0.3 s and outlast the 0.25 s fade. Idle has then played about 0.6 of its 0.5 s
    // pass or more, which is why the limit of 0.4 below can tell a continued Idle from a restarted
    // one.
    Frames(6);
    EXPECT_TRUE(In("Idle"));
    EXPECT_FALSE(animator->IsInTransition());
    // Idle ran during the fade, so it does not start again from 0.
    EXPECT_GT(animator->GetCurrentStateInfo().normalizedTime, 0.4f);

    animator->CrossFade("Die", 0.2f);
    EXPECT_TRUE(In("Idle"));
    // The fade length is a share of the pass: 0.2 of 0.5 s is 0.1 s, so three ticks, or 0.15 s,
    // carry it past the end.
    Frames(3);
    EXPECT_TRUE(In("Die"));
}

TEST_F(AnimatorFixture, PlayByHashAndTimeScaleZeroHoldsTheState) {
    // Starts Landing half way, at 0.25 s of 0.5 s. Without the time scale of 0, ten ticks would
    // run it past its end and on to Idle, so an unchanged 0.5 shows that scaled time drives the
    // animator.
    animator->Play(StringToHash("Landing"), -1, 0.5f);
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.5f, 1e-6f);
    world.GetTime().SetTimeScale(0);
    Frames(10);
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.5f, 1e-6f);
    // The capture has to exist before the call that warns. An unknown name must leave the current
    // state as it was.
    LogCapture log;
    animator->Play("NoSuchState");
    EXPECT_TRUE(In("Landing"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no state"));
}

TEST(AnimatorFrames, LoopsWrapAndOneShotsHoldTheirLastFrame) {
    // The null renderer reads only a PNG's header, which is all an atlas needs for its sizes.
    auto dir = testing_support::UniqueTempPath("tamblor_animator_frames");
    std::filesystem::create_directories(dir);
    const unsigned char png[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                   'I',  'H', 'D', 'R', 0,    0,    0,    64,   0, 0, 0, 16};
    // The array contains zero bytes, so it is written with its explicit size. Both streams are
    // temporaries that close at the end of their statement, so the files are complete before the
    // atlas is loaded.
    std::ofstream(dir / "a.png", std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);
    std::ofstream(dir / "a.json") << R"({"pixelsPerUnit": 16, "pages": [{"scale": 1, "image": "a.png"}],
        "sprites": {"f0": {"x": 0, "y": 0, "w": 16, "h": 16}, "f1": {"x": 16, "y": 0, "w": 16, "h": 16},
                    "f2": {"x": 32, "y": 0, "w": 16, "h": 16}}})";
    // Declared before the atlas, and the atlas before the world, so that they are destroyed in the
    // opposite order. The animator receives only a raw atlas pointer, which must stay valid while
    // it is used.
    render::NullRenderer renderer;
    std::string error;
    auto atlas = render::TextureAtlas::Load(renderer, (dir / "a.json").string(), 1, error);
    ASSERT_TRUE(atlas) << error;
    // "Loop" leaves out the loop field, so the test also covers looping as the default.
    auto controller = AnimatorController::Parse(R"({"layers": [{"states": [
        {"name": "Loop", "frames": ["f0", "f1", "f2"], "fps": 10},
        {"name": "Once", "frames": ["f0", "f1", "f2"], "fps": 10, "loop": false}]}]})",
                                                "frames", error);
    ASSERT_TRUE(controller) << error;

    World world;
    Node* n = world.CreateNode("n");
    auto* sprite = n->AddComponent<render::SpriteRenderer>();
    auto* animator = n->AddComponent<Animator>();
    animator->SetController(controller, atlas.get());
    // Time in tenths of a second (one frame each) and the frame expected then.
    const struct {
        const char* state;
        float time;
        const char* frame;
    } cases[] = {
        {"Loop", 0.0f, "f0"}, {"Loop", 0.15f, "f1"}, {"Loop", 0.25f, "f2"}, {"Loop", 0.35f, "f0"},
        {"Once", 0.0f, "f0"}, {"Once", 0.25f, "f2"}, {"Once", 1.0f, "f2"},
    };
    for (const auto& c : cases) {
        // Restarting at 0 makes the cases independent of each other, even when the same state is
        // played again.
        animator->Play(c.state, -1, 0.0f);
        // Advances the animator directly, without a world tick or an animation system. At 10 fps,
        // 0.35 s is frame index 3: with three frames "Loop" wraps to 0 and shows f0. At 1.0 s the
        // index would be 10, and "Once" stays on its last frame, f2.
        animator->Update(c.time);
        EXPECT_EQ(sprite->GetSprite().name, c.frame) << c.state << " at " << c.time;
    }
    std::filesystem::remove_all(dir);
}

// Each case is meant to break one rule, such as an empty list, a negative fps, a duplicate name,
// an unknown target or a mode that does not suit a bool parameter.
TEST(AnimatorControllerParse, BadFilesNameTheField) {
    const struct {
        const char* json;
        // A piece of text the message must contain. It is usually a field name, but for a wrong
        // root type, a transition without condition or exit time, and nesting that goes too deep
        // it is part of the wording.
        const char* field;
    } cases[] = {
        {"[1]", "expected object"},
        {R"({"layers": []})", "layers"},
        {R"({"layers": [{"states": [{"name": "A", "frames": []}]}]})", "frames"},
        {R"({"layers": [{"states": [{"name": "A", "frames": ["x"], "fps": -3}]}]})", "fps"},
        {R"({"layers": [{"states": [{"name": "A", "frames": ["x"]}, {"name": "A", "frames": ["x"]}]}]})", "name"},
        {R"({"layers": [{"defaultState": "B", "states": [{"name": "A", "frames": ["x"]}]}]})", "defaultState"},
        {R"({"parameters": [{"name": "p", "type": "int"}], "layers": [{"states": [{"name": "A", "frames": ["x"]}]}]})",
         "type"},
        {R"({"layers": [{"states": [{"name": "A", "frames": ["x"]}], "transitions": [{"from": "A", "to": "Z", "exitTime": 1}]}]})",
         "to"},
        {R"({"layers": [{"states": [{"name": "A", "frames": ["x"]}], "transitions": [{"from": "A", "to": "A"}]}]})",
         "exit time"},
        {R"({"parameters": [{"name": "b", "type": "bool"}], "layers": [{"states": [{"name": "A", "frames": ["x"]}],
            "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "b", "mode": "greater"}]}]}]})",
         "mode"},
        {"{\"a\":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}", "deeper"},
    };
    for (const auto& c : cases) {
        // A new string for each case, so text left by an earlier failure cannot satisfy the checks
        // below.
        std::string error;
        EXPECT_FALSE(AnimatorController::Parse(c.json, "bad.json", error)) << c.json;
        // The name passed to Parse has to appear in the message too, so that a reader of the log
        // can tell which file to open.
        EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
}
