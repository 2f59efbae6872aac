/*
 * Drives the game's input actions with synthetic keyboard, gamepad and touch events and checks the
 * values and events that come out. A synthetic event takes effect at the next world tick, so the
 * tests queue input first, run a frame, then read. Some go through PlayerInput, which turns
 * actions into events to subscribe to and switches groups of them on and off; others build
 * InputActions directly to check callbacks, the fallback definition and the binding list. An
 * action that is not enabled reads as a zero vector and raises nothing.
 */
#include "Input/InputActions.h"
#include "Input/PlayerInput.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputErrors.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SyntheticInput.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace engine;
using namespace engine::input;
using Tamblor::Input::PlayerInput;

namespace {

// Members are built in this order for a reason: input refers to a system owned by world, and synth
// feeds that system, so world must come first.
struct PlayerInputTest : ::testing::Test {
    World world;
    InputSystem& input = world.AddSystem<InputSystem>(SystemOrder::Input);
    SyntheticInput synth{input};
    void Frame() { world.Tick(1.0f / 60.0f); }
    void Tap(SDL_Scancode key) {
        synth.KeyDown(key);
        Frame();
        synth.KeyUp(key);
        Frame();
    }
};

struct Counts {
    int escape = 0, jump = 0, nail = 0, touch = 0;
};

// The handlers write through a reference to c, so the caller's struct must stay alive while frames
// run. Its address is also what identifies the subscriber.
Counts Listen(PlayerInput& p, Counts& c) {
    p.OnEscapePressed.Subscribe(&c, [&c] { ++c.escape; });
    p.OnJumpPressed.Subscribe(&c, [&c] { ++c.jump; });
    p.OnNailKeyPressed.Subscribe(&c, [&c] { ++c.nail; });
    p.OnScreenTouch.Subscribe(&c, [&c](Vec2) { ++c.touch; });
    return c;
}

} // namespace

TEST_F(PlayerInputTest, VectorCompositesCombineHeldKeys) {
    PlayerInput player(input);
    player.EnableAllInput();
    struct Case {
        std::vector<SDL_Scancode> keys;
        InputAction* action;
        Vec2 expected;
    } cases[] = {
        {{SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT}, player.GravityChange(), {0, 0}},
        {{SDL_SCANCODE_LEFT}, player.GravityChange(), {-1, 0}},
        {{SDL_SCANCODE_RIGHT}, player.GravityChange(), {1, 0}},
        {{SDL_SCANCODE_W, SDL_SCANCODE_D}, player.Movement(), {0.70710678f, 0.70710678f}},
        {{SDL_SCANCODE_W, SDL_SCANCODE_S, SDL_SCANCODE_A}, player.Movement(), {-1, 0}},
        {{SDL_SCANCODE_S}, player.Movement(), {0, -1}},
    };
    // All keys of a case go down before one frame, so the action sees the combination. W and D
    // give 1 / sqrt(2), about 0.7071, on each axis, keeping length 1; with W, S and A the vertical
    // pair cancels first and the rest is a full-length (-1, 0).
    for (auto& c : cases) {
        for (auto k : c.keys) synth.KeyDown(k);
        Frame();
        Vec2 v = c.action->ReadValue<Vec2>();
        EXPECT_NEAR(v.x, c.expected.x, 1e-5f) << c.action->name() << " with " << c.keys.size() << " keys";
        EXPECT_NEAR(v.y, c.expected.y, 1e-5f) << c.action->name() << " with " << c.keys.size() << " keys";
        EXPECT_NEAR(v.Length(), c.expected.Length(), 1e-5f);
        for (auto k : c.keys) synth.KeyUp(k);
        Frame();
        EXPECT_EQ(c.action->ReadValue<Vec2>(), Vec2(0, 0));
    }
}

TEST_F(PlayerInputTest, GamepadSticksDriveMovementAndGravity) {
    PlayerInput player(input);
    player.EnableAllInput();
    synth.GamepadAdded(0);
    // The second argument picks the stick: 0 is the left one, bound to Movement, and 1 the right
    // one, bound to GravityChange.
    synth.GamepadStick(0, 0, {0, 1});
    synth.GamepadStick(0, 1, {1, 0.5f});
    Frame();
    EXPECT_NEAR(player.Movement()->ReadValue<Vec2>().y, 1.0f, 1e-3f);
    // The pushed vector (1, 0.5) is longer than 1. Loose bounds leave room for scaling: at unit
    // length it would read about (0.89, 0.45).
    EXPECT_GT(player.GravityChange()->ReadValue<Vec2>().x, 0.8f);
    EXPECT_GT(player.GravityChange()->ReadValue<Vec2>().y, 0.3f);
}

TEST_F(PlayerInputTest, SetCallbacksKeepsOnlyTheLastObject) {
    struct Recorder : InputActions::IPlayerActions {
        std::map<std::string, int> calls;
        void OnMovement(const CallbackContext&) override { ++calls["Movement"]; }
        void OnGravityChange(const CallbackContext&) override { ++calls["GravityChange"]; }
        void OnEscape(const CallbackContext&) override { ++calls["Escape"]; }
        void OnSpace(const CallbackContext& c) override {
            // Space is counted per phase, to show that a tap delivers started, performed and
            // canceled once each; the other actions only count calls.
            ++calls[c.started() ? "Space:started" : c.performed() ? "Space:performed" : "Space:canceled"];
        }
        void OnNailObject(const CallbackContext&) override { ++calls["NailObject"]; }
        void OnTouchPress(const CallbackContext&) override { ++calls["TouchPress"]; }
    } first, second;
    InputActions actions(input);
    auto player = actions.Player();
    player.Enable();
    player.SetCallbacks(&first);
    player.SetCallbacks(&second);
    Tap(SDL_SCANCODE_SPACE);
    synth.TouchDown(1, {5, 5});
    Frame();
    EXPECT_TRUE(first.calls.empty());
    // TouchPress has two calls rather than three because the finger is still down, so no cancel
    // has arrived.
    EXPECT_EQ(second.calls,
              (std::map<std::string, int>{
                  {"Space:started", 1}, {"Space:performed", 1}, {"Space:canceled", 1}, {"TouchPress", 2}}));
    player.SetCallbacks(nullptr);
    second.calls.clear();
    Tap(SDL_SCANCODE_SPACE);
    Tap(SDL_SCANCODE_W);
    EXPECT_TRUE(second.calls.empty());
}

TEST_F(PlayerInputTest, DisableAllInputThenEnableMovementLeavesTheRestOff) {
    PlayerInput player(input);
    Counts c;
    Listen(player, c);
    player.EnableAllInput();
    player.DisableAllInput();
    player.EnableMovement();
    // Only the Space tap counts: EnableMovement turns the jump key on together with Movement, and
    // the other actions stay off.
    for (auto k : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_E, SDL_SCANCODE_SPACE, SDL_SCANCODE_LEFT}) Tap(k);
    synth.TouchDown(1, {10, 10});
    synth.KeyDown(SDL_SCANCODE_D);
    synth.KeyDown(SDL_SCANCODE_RIGHT);
    Frame();
    EXPECT_EQ(c.jump, 1);
    EXPECT_EQ(c.escape + c.nail + c.touch, 0);
    EXPECT_EQ(player.Movement()->ReadValue<Vec2>(), Vec2(1, 0));
    EXPECT_EQ(player.GravityChange()->ReadValue<Vec2>(), Vec2(0, 0));
    player.EnableEscapeButton();
    Tap(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(c.escape, 1);
    // Enabling GravityChange again reports the arrow that is still held.
    player.EnableAllInput();
    Frame();
    EXPECT_EQ(player.GravityChange()->ReadValue<Vec2>(), Vec2(1, 0));
}

TEST_F(PlayerInputTest, DisableMovementAlsoSilencesTheJumpKey) {
    PlayerInput player(input);
    Counts c;
    Listen(player, c);
    player.EnableAllInput();
    Tap(SDL_SCANCODE_SPACE);
    Tap(SDL_SCANCODE_E);
    player.DisableMovement();
    Tap(SDL_SCANCODE_SPACE);
    Tap(SDL_SCANCODE_E);
    // Pressed while Movement is off, so enabling it later meets a key that is already down and
    // sends no new press.
    synth.KeyDown(SDL_SCANCODE_W);
    Frame();
    EXPECT_EQ(c.jump, 1);
    EXPECT_EQ(c.nail, 2);
    EXPECT_EQ(player.Movement()->ReadValue<Vec2>(), Vec2(0, 0));
    player.EnableMovement(); // W still held: the movement check reports it
    Frame();
    EXPECT_EQ(player.Movement()->ReadValue<Vec2>(), Vec2(0, 1));
    Tap(SDL_SCANCODE_SPACE);
    EXPECT_EQ(c.jump, 2);
}

TEST_F(PlayerInputTest, ScreenTouchCarriesTheStartPositionOncePerTouch) {
    PlayerInput player(input);
    std::vector<Vec2> touches;
    player.OnScreenTouch.Subscribe(&touches, [&](Vec2 p) { touches.push_back(p); });
    player.EnableAllInput();
    synth.TouchDown(1, {100, 200});
    // Moved before the first frame runs, yet the event must carry (100, 200), where the finger
    // landed. The later move and release of the same finger must not raise it again.
    synth.TouchMove(1, {300, 400});
    Frame();
    synth.TouchMove(1, {350, 450});
    synth.TouchUp(1, {350, 450});
    Frame();
    synth.TouchDown(2, {700, 50});
    Frame();
    std::vector<Vec2> expected{{100, 200}, {700, 50}};
    ASSERT_EQ(touches.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(touches[i].x, expected[i].x, 1e-3f);
        EXPECT_NEAR(touches[i].y, expected[i].y, 1e-3f);
    }
}

TEST_F(PlayerInputTest, DisabledKeysAndUnheardEventsRaiseNothing) {
    PlayerInput player(input);
    Tap(SDL_SCANCODE_ESCAPE); // nothing enabled yet and nobody listens
    Counts c;
    Listen(player, c);
    Tap(SDL_SCANCODE_ESCAPE);
    Tap(SDL_SCANCODE_SPACE);
    // Listening is not enough: a new PlayerInput has everything off until an enable call.
    EXPECT_EQ(c.escape + c.jump, 0);
}

TEST_F(PlayerInputTest, UnusableDefinitionFallsBackToTheBuiltInControls) {
    std::string text(InputActions::DEFINITION);
    std::string noMap = text;
    // The 8 covers Player and its two quotes. Should the built-in text stop containing it, find
    // gives npos and replace throws, so the case cannot pass unnoticed.
    noMap.replace(noMap.find("\"Player\""), 8, "\"Other\"");
    std::string noAction = text;
    noAction.replace(noAction.find("\"name\": \"TouchPress\""), 20, "\"name\": \"TouchPres2\"");
    std::string wrongType = text;
    wrongType.replace(wrongType.find("\"initialStateCheck\": true"), 26, "\"initialStateCheck\": 1");
    for (const std::string& definition : {noMap, noAction, wrongType, std::string("{\"maps\":")}) {
        engine::LogCapture log;
        InputActions actions(input, definition);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "InputActions")) << definition.substr(0, 40);
        ASSERT_NE(actions.Player().TouchPress(), nullptr);
        EXPECT_EQ(actions.Player().GravityChange()->name(), "GravityChange");
        // Fourteen is the length of the built-in list spelled out in the next test. Even the text
        // that breaks off after its first key ends up with all of it.
        EXPECT_EQ(actions.bindings().size(), 14u);
    }
}

TEST_F(PlayerInputTest, DefinitionHasTheBindingsInOrder) {
    InputActions actions(input);
    std::vector<std::string> paths;
    for (auto* b : actions.bindings()) paths.push_back(b->action + " " + b->path);
    // A 2DVector entry is the head of a composite and the key entries after it are its parts, so
    // their order matters here.
    std::vector<std::string> expected{"Movement 2DVector",
                                      "Movement <Keyboard>/w",
                                      "Movement <Keyboard>/s",
                                      "Movement <Keyboard>/a",
                                      "Movement <Keyboard>/d",
                                      "Escape <Keyboard>/escape",
                                      "Movement <Gamepad>/leftStick",
                                      "Space <Keyboard>/space",
                                      "GravityChange 2DVector",
                                      "GravityChange <Keyboard>/leftArrow",
                                      "GravityChange <Keyboard>/rightArrow",
                                      "GravityChange <Gamepad>/rightStick",
                                      "NailObject <Keyboard>/e",
                                      "TouchPress <Touchscreen>/primaryTouch/position"};
    EXPECT_EQ(paths, expected);
    EXPECT_FALSE(actions.Player().enabled());
    EXPECT_TRUE(actions.controlSchemes().empty());
}
