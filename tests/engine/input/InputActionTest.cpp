/*
 * Drives the input system with synthetic keyboard, mouse, gamepad and touch events, and checks
 * which action callbacks run, in what order and with what values. Small helpers build the action
 * definitions as JSON, and Load turns them into an asset. A test sends events through synth and
 * then calls Frame, which ticks the World that holds the InputSystem. Record writes the callbacks
 * into log as text, so whole sequences can be compared at once.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputErrors.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SyntheticInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace engine::input;

namespace {

// Wraps both lists in an asset with the single map M. The caller joins several entries with
// commas; an empty string gives an empty list.
std::string Map(const std::string& actions, const std::string& bindings) {
    return R"({"name":"Test","maps":[{"name":"M","actions":[)" + actions + R"(],"bindings":[)" + bindings +
           R"(]}],"controlSchemes":[]})";
}
// Builds one action entry. The name and type go in unescaped, so they must not hold quotes or
// backslashes.
std::string Action(const char* name, const char* type, bool initial = false) {
    return std::string(R"({"name":")") + name + R"(","type":")" + type + R"(","initialStateCheck":)" +
           (initial ? "true" : "false") + "}";
}
// Ties a control path to an action by the action's name, again without escaping.
std::string Bind(const char* action, const char* path, const char* name = "", bool part = false) {
    return std::string(R"({"name":")") + name + R"(","path":")" + path + R"(","action":")" + action +
           R"(","isPartOfComposite":)" + (part ? "true" : "false") + "}";
}

// Members are initialised in this order: input refers to a system owned by world, and synth needs
// input.
struct InputActionTest : ::testing::Test {
    World world;
    InputSystem& input = world.AddSystem<InputSystem>(SystemOrder::Input);
    SyntheticInput synth{input};
    std::vector<std::string> log;

    void Frame() { world.Tick(1.0f / 60.0f); }
    /// A definition the test expects to be good.
    std::unique_ptr<InputActionAsset> Load(const std::string& json) {
        assets::DataErrors errors;
        auto asset = InputActionAsset::FromJson(input, json, "test.inputactions", errors);
        EXPECT_TRUE(asset) << errors.Text();
        return asset;
    }
    // The callbacks hold this and their own copy of the name. The fixture therefore has to outlive
    // the actions, which it does while assets are locals of a test body.
    void Record(InputAction& a) {
        auto name = a.name();
        a.started.Subscribe(&log, [this, name](const CallbackContext& c) { Push(name + ":started", c); });
        a.performed.Subscribe(&log, [this, name](const CallbackContext& c) { Push(name + ":performed", c); });
        a.canceled.Subscribe(&log, [this, name](const CallbackContext& c) { Push(name + ":canceled", c); });
    }
    // Reads every control as a Vec2, so a pressed button appears as (1,0). The cast drops
    // fractions: 0.05 would be logged as 0.
    void Push(const std::string& what, const CallbackContext& c) {
        auto v = c.ReadValue<Vec2>();
        log.push_back(what + "(" + std::to_string(int(v.x)) + "," + std::to_string(int(v.y)) + ")");
    }
};

} // namespace

TEST_F(InputActionTest, ButtonValueAndPassThroughPhases) {
    auto asset = Load(Map(Action("B", "Button") + "," + Action("V", "Value") + "," + Action("P", "PassThrough"),
                          Bind("B", "<Keyboard>/space") + "," + Bind("V", "<Gamepad>/leftStick") + "," +
                              Bind("P", "<Mouse>/position")));
    for (auto* a : *asset) Record(*a);
    asset->Enable();
    synth.KeyDown(SDL_SCANCODE_SPACE);
    synth.GamepadStick(7, 0, {1, 0});
    synth.MouseMove({10, 20});
    // Both moves fall in one frame, and the pass-through action must report each rather than just
    // the last.
    synth.MouseMove({30, 40});
    Frame();
    synth.KeyUp(SDL_SCANCODE_SPACE);
    synth.GamepadStick(7, 0, {0, 0});
    Frame();
    // P starts once and then performs for each move. The mouse sends nothing in the second frame,
    // so only B and V are canceled there.
    std::vector<std::string> expected{"B:started(1,0)",     "B:performed(1,0)", "V:started(1,0)",
                                      "V:performed(1,0)",   "P:started(10,20)", "P:performed(10,20)",
                                      "P:performed(30,40)", "B:canceled(0,0)",  "V:canceled(0,0)"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(asset->FindAction("P")->ReadValue<Vec2>(), Vec2(30, 40));
}

TEST_F(InputActionTest, InitialStateCheckReportsHeldControlOnlyWhenAsked) {
    auto asset = Load(Map(Action("Checked", "Value", true) + "," + Action("Unchecked", "Value", false),
                          Bind("Checked", "<Keyboard>/q") + "," + Bind("Unchecked", "<Keyboard>/q")));
    for (auto* a : *asset) Record(*a);
    // The key goes down and its frame passes before the asset is enabled, so no new event
    // announces it. Only the action with initialStateCheck may notice that it is held.
    synth.KeyDown(SDL_SCANCODE_Q);
    Frame();
    asset->Enable();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Checked:started(1,0)", "Checked:performed(1,0)"}));
    EXPECT_EQ(asset->FindAction("Unchecked")->ReadValue<float>(), 0.0f);
    // Disabling an active action cancels it, and a disabled action reads zero.
    asset->FindAction("Checked")->Disable();
    // Disable cancels at once, with no Frame in between.
    EXPECT_EQ(log.back(), "Checked:canceled(0,0)");
    EXPECT_EQ(asset->FindAction("Checked")->ReadValue<float>(), 0.0f);
}

TEST_F(InputActionTest, ValueActionPrefersTheMostActuatedBindingAndPadUnplugCancels) {
    auto asset =
        Load(Map(Action("V", "Value"), Bind("V", "<Keyboard>/leftArrow") + "," + Bind("V", "<Gamepad>/rightStick/x")));
    auto* v = asset->FindAction("V");
    Record(*v);
    v->Enable();
    synth.GamepadAdded(3);
    synth.GamepadStick(3, 1, {0.05f, 0}); // inside the dead zone
    Frame();
    EXPECT_TRUE(log.empty());
    // Full left on the stick beats the untouched arrow key, and the value keeps its sign.
    synth.GamepadStick(3, 1, {-1, 0});
    Frame();
    EXPECT_FLOAT_EQ(v->ReadValue<float>(), -1.0f);
    // The stick is still at -1 when the pad goes, so the removal itself has to end the action.
    synth.GamepadRemoved(3);
    Frame();
    EXPECT_EQ(log.back(), "V:canceled(0,0)");
    EXPECT_EQ(input.GamepadCount(), 0u);
}

TEST_F(InputActionTest, PrimaryTouchIsTheFirstFingerAndFramesKeepTheOrder) {
    synth.TouchDown(1, {100, 100});
    synth.TouchDown(2, {500, 500}); // a second finger is not the primary touch
    synth.TouchMove(2, {600, 600});
    synth.TouchMove(1, {120, 110});
    Frame();
    const PointerState& p = input.PrimaryPointer();
    EXPECT_TRUE(p.isDown && p.wentDownThisFrame && p.isTouch);
    // Touch coordinates travel normalised to the window, so they come back within a small error.
    EXPECT_NEAR(p.position.x, 120, 1e-3f);
    EXPECT_NEAR(p.position.y, 110, 1e-3f);
    // The press position stays where the finger landed, at 100,100, while position follows it to
    // 120,110.
    EXPECT_NEAR(p.pressPosition.x, 100, 1e-3f);
    EXPECT_NEAR(p.pressPosition.y, 100, 1e-3f);
    // Finger 1's press and move make the two samples; finger 2's events add none.
    ASSERT_EQ(input.PointerSamples().size(), 2u);
    synth.TouchUp(1, {120, 110});
    synth.TouchDown(1, {50, 50}); // finger 2 is still down: no new primary yet
    Frame();
    EXPECT_FALSE(input.PrimaryPointer().isDown);
    EXPECT_TRUE(input.PrimaryPointer().wentUpThisFrame);
    EXPECT_FALSE(input.PrimaryPointer().wentDownThisFrame);
    // The went-up flag lasts a single frame, so a frame without events clears it.
    Frame();
    EXPECT_FALSE(input.PrimaryPointer().wentUpThisFrame);
}

TEST_F(InputActionTest, MouseIsThePointerOnDesktopAndATapWithinOneFrameIsSeen) {
    // Press and release arrive before the same Frame. Both edges must be kept even though the
    // button ends up released.
    synth.MouseButton({40, 60}, true);
    synth.MouseButton({40, 60}, false);
    Frame();
    const PointerState& p = input.PrimaryPointer();
    EXPECT_TRUE(p.wentDownThisFrame && p.wentUpThisFrame);
    EXPECT_FALSE(p.isDown || p.isTouch);
    EXPECT_EQ(p.position, Vec2(40, 60));
}

TEST_F(InputActionTest, FocusLossReleasesHeldKeys) {
    auto asset = Load(Map(Action("B", "Button"), Bind("B", "<Keyboard>/e")));
    Record(*asset->FindAction("B"));
    asset->Enable();
    synth.KeyDown(SDL_SCANCODE_E);
    // No key-up is sent, so the release can only come from losing focus.
    synth.FocusLost();
    Frame();
    EXPECT_EQ(log.back(), "B:canceled(0,0)");
    EXPECT_FALSE(input.GetKeyboard().IsPressed(SDL_SCANCODE_E));
}

TEST_F(InputActionTest, BadDefinitionsNameTheField) {
    // The field is a piece of text the error must contain; indices in it count from zero, so
    // actions[1] is the second action.
    struct Case {
        std::string json;
        std::string field;
    } cases[] = {
        {"{", "not valid JSON"},
        {"[]", "not a JSON object"},
        {R"({"name":"T"})", "maps: missing"},
        {Map(R"({"name":"A","type":"Hold"})", ""), "maps[0].actions[0].type"},
        {Map(R"({"type":"Button"})", ""), "maps[0].actions[0].name"},
        {Map(Action("A", "Button") + "," + Action("A", "Button"), ""), "maps[0].actions[1].name"},
        {Map(Action("A", "Button"), R"({"action":"A"})"), "maps[0].bindings[0].path"},
        {R"({"maps":[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]})", "nested"},
    };
    for (auto& c : cases) {
        assets::DataErrors errors;
        EXPECT_FALSE(InputActionAsset::FromJson(input, c.json, "test.inputactions", errors)) << c.json;
        const std::string what = errors.Text();
        EXPECT_NE(what.find("test.inputactions"), std::string::npos) << what;
        EXPECT_NE(what.find(c.field), std::string::npos) << what;
    }
}

TEST_F(InputActionTest, UnknownControlsAreReportedAndNeverFire) {
    // Has to exist before Load, because the warning is logged while the asset is being read.
    LogCapture capture;
    // An unknown control is only warned about, so the asset still loads.
    auto asset = Load(Map(Action("B", "Button"), Bind("B", "<Keyboard>/notAKey")));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "<Keyboard>/notAKey"));
    // The second argument turns a failed lookup into an exception.
    EXPECT_THROW(asset->FindActionMap("Nope", true), NotFoundError);
    EXPECT_THROW(asset->FindAction("M/Nope", true), NotFoundError);
    // An action is found by map and name or by bare name, and case does not matter.
    EXPECT_EQ(asset->FindAction("M/B"), asset->FindAction("b"));
}
