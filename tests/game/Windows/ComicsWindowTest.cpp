// The comics window on small authored comics: item timing, the flip-book, and the controls at each
// stage, with a state machine that only notes that the menu was asked for.
#include "WindowTestFixture.h"

#include "Code/Infrastructure/Services/SceneLoaderService/ISceneLoader.h"
#include "Code/Infrastructure/StateMachine/IGameStateMachine.h"
#include "Code/Infrastructure/StateMachine/States/LoadMainMenuState.h"
#include "Code/UI/Windows/Comics/AnimationFrame.h"
#include "Code/UI/Windows/Comics/ComicsWindow.h"
#include "Code/UI/Windows/Comics/Page.h"
#include "Input/PlayerInput.h"

#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"

#include <SDL.h>

using namespace windowtest;
using Tamblor::Code::UI::Windows::SelectLevel::AnimationFrame;
using Tamblor::Code::UI::Windows::SelectLevel::ComicsWindow;
namespace StateMachine = Tamblor::Code::Infrastructure::StateMachine;

namespace {

// Notes the scene asked for and drops the callback, so no load ever completes. Both overloads
// write to the same list, the second after turning the id into its text, so a test need not care
// which one was used.
struct NoLoads final : Services::SceneLoaderService::ISceneLoader {
    std::vector<std::string> requested;
    void LoadScene(const std::string& sceneName, std::function<void()>,
                   Tamblor::Code::Infrastructure::Data::SceneID) override {
        requested.push_back(sceneName);
    }
    void LoadScene(Tamblor::Code::Infrastructure::Data::SceneID sceneID, std::function<void()>) override {
        requested.push_back(Tamblor::Code::Infrastructure::Data::ToText(sceneID));
    }
};

// Every entry lands in the menu-loading state, which only asks the loader for the menu scene.
struct MenuOnlyMachine final : StateMachine::IGameStateMachine {
    // Held by reference, so the state must outlive the machine.
    StateMachine::States::LoadMainMenuState& menu;
    explicit MenuOnlyMachine(StateMachine::States::LoadMainMenuState& state) : menu(state) {}
    void CleanUp() override {}
    StateMachine::IInitializableState& ChangeState(std::type_index) override { return menu; }
};

// Builds the JSON for one page item that rests at y = 0 and starts 500 below it. A speed of -1
// leaves the choice to the window. The extra text is pasted inside the fields object after an
// existing entry, so it must begin with a comma, as in the flip-book test.
std::string Item(const std::string& name, float x, float speed, const std::string& type = "PageItem",
                 const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": {"x": )" +
           std::to_string(x) + R"(, "y": 0}}},
        {"type": "Image"},
        {"type": ")" +
           type + R"(", "fields": {"_pageItemSpeed": )" + std::to_string(speed) +
           R"(, "_fromDirection": {"x": 0, "y": -500})" + extra + "}}]}";
}

// The items are pasted in as they are, so the caller puts the commas between them.
std::string PageOf(const std::string& name, const std::string& items) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"}, {"type": "Page"}], "children": [)" +
           items + "]}";
}

// Member order matters: the menu state is built from the loader and the player input, and the
// machine from the menu state, so each must be declared after what it uses.
struct Comics : WindowFixture {
    NoLoads loader;
    Tamblor::Input::PlayerInput playerInput{input};
    StateMachine::States::LoadMainMenuState menuState{loader, *factory, sound, staticData, playerInput};
    MenuOnlyMachine machine{menuState};

    Comics() {
        // Installed before a window exists, since the items' slides are tweens. The bindings that
        // follow refer to members of this fixture and also have to be in place before a window is
        // created.
        engine::tween::TweenSystem::Install(world);
        container.Bind<Tamblor::Input::PlayerInput>().FromInstance(&playerInput);
        container.Bind<StateMachine::IGameStateMachine>().FromInstance(&machine);
        WriteRoot();
        factory->CreateUiRoot();
    }
    // The windows let go of the input and the machine before these members go.
    ~Comics() override {
        // Members of this struct are destroyed before the base fixture that holds the world.
        // Clearing the root and flushing at once makes the windows go now, while the input and
        // machine they use still exist.
        factory->ClearUIRoot();
        world.FlushPendingDestruction();
    }
    /// A comics window whose pages are given; speed 1 s and timeout 0.5 s by default.
    ComicsWindow* Open(const std::string& pages) {
        // Close is authored inactive but Continue is not, so when a test finds Continue hidden
        // after opening, it was the window that hid it.
        Write("templates/Windows/Comics.json", R"({"name": "Comics", "components": [
              {"type": "RectTransform"},
              {"type": "ComicsWindow", "fields": {"_closeButton": "Close", "_continueButton": "Continue",
                                                  "_pagesParent": "Pages", "_pageItemSpeed": 1, "_pageItemTimeout": 0.5}}],
            "children": [
              {"name": "Pages", "components": [{"type": "RectTransform"}], "children": [)" +
                                                   pages + R"(]},
              {"name": "Continue", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
              {"name": "Close", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]})");
        // Links the window id to the template just written; the factory needs this entry when it
        // creates the window on the next line.
        staticData.windows[WindowID::Comics] = {WindowID::Comics, "Windows/Comics"};
        auto* window = factory->CreateWindow<ComicsWindow>(WindowID::Comics);
        Frame(); // set up before its first frame
        return window;
    }
    // Press and release each get a frame of their own, so one call costs two frames. Tests that
    // count time must include them.
    void Key(SDL_Scancode key) {
        synth.KeyDown(key);
        Frame();
        synth.KeyUp(key);
        Frame();
    }
    // The path starts below the window's node and must exist, because the result of the search is
    // not checked.
    float Y(ComicsWindow& window, const std::string& path) {
        return window.GetNode().Find(path)->GetComponent<engine::ui::RectTransform>()->anchoredPosition.y;
    }
    // Reads the node's own flag only; an inactive parent does not make this false.
    bool Shown(ComicsWindow& window, const std::string& path) { return window.GetNode().Find(path)->IsActiveSelf(); }
};

} // namespace

TEST_F(Comics, ItemsTakeTheirOwnSpeedOrTheWindowsAndTheLastPageOffersItsWayOut) {
    // Own speed 2 s; the second takes the window's 1 s. Timeouts are the window's 0.5 s.
    ComicsWindow* window = Open(PageOf("Only", Item("Slow", -100, 2) + "," + Item("Plain", 100, -1)));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Pages().size(), 1u);
    const auto& items = window->Pages()[0]->PageItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FLOAT_EQ(items[0]->PageItemSpeed(), 2);
    EXPECT_FLOAT_EQ(items[1]->PageItemSpeed(), 1);
    EXPECT_FLOAT_EQ(Y(*window, "Pages/Only/Slow"), -500) << "moved to its starting offset";
    EXPECT_FALSE(Shown(*window, "Continue"));

    // Rounds to the nearest frame at 60 a second: 2.3 s becomes 138 frames, without losing one to
    // float error.
    auto runSeconds = [&](float s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) Frame();
    };
    // The slow item waits 0.5 s and slides for 2 s, so it arrives at 2.5 s. This stops at about
    // 2.3 s, with the item still on its way.
    runSeconds(0.5f + 1.8f); // a one-second slide would have arrived by now
    EXPECT_LT(Y(*window, "Pages/Only/Slow"), -1);
    EXPECT_GT(Y(*window, "Pages/Only/Slow"), -500);
    // Now about 2.55 s, just past the slow item's arrival.
    runSeconds(0.25f);
    EXPECT_NEAR(Y(*window, "Pages/Only/Slow"), 0, 0.01);
    EXPECT_FLOAT_EQ(Y(*window, "Pages/Only/Plain"), -500) << "it waits its timeout after the slow one arrived";
    // The second item starts at about 3 s, after its own timeout, and arrives at about 4 s. This
    // stops near 3.8 s, so it must be moving but not there yet.
    runSeconds(0.45f + 0.8f);
    EXPECT_LT(Y(*window, "Pages/Only/Plain"), -1);
    EXPECT_GT(Y(*window, "Pages/Only/Plain"), -500);
    EXPECT_FALSE(Shown(*window, "Continue"));
    // Passes the 4 s mark, where the second item arrives and the page ends.
    runSeconds(0.25f);
    EXPECT_NEAR(Y(*window, "Pages/Only/Plain"), 0, 0.01);
    EXPECT_TRUE(Shown(*window, "Continue")) << "the one page has ended";
    EXPECT_TRUE(Shown(*window, "Close"));
    EXPECT_TRUE(loader.requested.empty());
    Key(SDL_SCANCODE_SPACE);
    EXPECT_EQ(loader.requested, std::vector<std::string>{"MainMenuScene"}) << "jump after the last page leaves";
}

TEST_F(Comics, JumpSpeedsUpTheRunningPageOnlyAndEscapeLeavesAtOnce) {
    ComicsWindow* window =
        Open(PageOf("First", Item("A", 0, -1) + "," + Item("B", 0, -1)) + "," + PageOf("Second", Item("C", 0, -1)));
    ASSERT_EQ(window->Pages().size(), 2u);
    EXPECT_TRUE(Shown(*window, "Pages/First"));
    EXPECT_FALSE(Shown(*window, "Pages/Second"));
    Key(SDL_SCANCODE_SPACE);
    // The second press must neither skip the page nor raise the speed further: the scale checked
    // below is still the single skip value.
    Key(SDL_SCANCODE_SPACE);
    EXPECT_FLOAT_EQ(window->Pages()[0]->Sequence().TimeScale(), ComicsWindow::SKIP_TIME_SCALE);
    // 3 s of page at five times the speed, less the frames already run: well under a second.
    int frames = 4;
    // The count begins at 4 for the two key presses of two frames each. The limit of 600 keeps the
    // test from hanging if the page never ends.
    while (!Shown(*window, "Continue") && frames < 600) {
        Frame();
        ++frames;
    }
    // Two items of 0.5 s wait and 1 s slide make 3 s, or 0.6 s when sped up: about 36 frames, give
    // or take 6.
    EXPECT_NEAR(frames / 60.0, 3.0 / 5.0, 0.1);
    EXPECT_FALSE(Shown(*window, "Close")) << "not after a page that is not the last";
    // The index has already moved on to the second page, although that page is not shown until the
    // next jump.
    EXPECT_EQ(window->CurrentPageIndex(), 1);
    Key(SDL_SCANCODE_SPACE); // the next page, at normal speed
    EXPECT_TRUE(Shown(*window, "Pages/Second"));
    EXPECT_TRUE(Shown(*window, "Pages/First"));
    // The speed-up belongs to one page's sequence, and the press that opens a page does not also
    // speed it up.
    EXPECT_FLOAT_EQ(window->Pages()[1]->Sequence().TimeScale(), 1);
    EXPECT_FALSE(Shown(*window, "Continue"));
    EXPECT_TRUE(loader.requested.empty());
    // Pressed while the second page is still running, so leaving does not depend on the page
    // having ended.
    Key(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(loader.requested, std::vector<std::string>{"MainMenuScene"});
}

TEST_F(Comics, AFlipBookStepsOnTheFirstUpdatePastItsIntervalAndWrapsAround) {
    ComicsWindow* window = Open(PageOf(
        "Only", Item("Book", 0, -1, "AnimationFrame", R"(, "_frames": ["a", "b", "c", "d"], "_interval": 0.25)")));
    auto* book = window->GetNode().Find("Pages/Only/Book")->GetComponent<AnimationFrame>();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->CurrentSpriteIndex(), 0);
    std::vector<int> changes; // frame numbers at which the frame changed
    std::vector<int32_t> order{book->CurrentSpriteIndex()};
    // 80 frames leave room for five changes of 16 frames each, enough to go through the four
    // pictures and past the wrap to index 1.
    for (int frame = 1; frame <= 16 * 5; ++frame) {
        Frame();
        if (book->CurrentSpriteIndex() != order.back()) {
            order.push_back(book->CurrentSpriteIndex());
            changes.push_back(frame);
        }
    }
    EXPECT_EQ(order, (std::vector<int32_t>{0, 1, 2, 3, 0, 1}));
    // At 60 frames a second, 0.25 s is passed on the 16th frame; the surplus is dropped.
    ASSERT_GE(changes.size(), 2u);
    // The gap between two changes is measured, not the first change itself, because opening the
    // window has already run a frame. After 15 frames the time only equals 0.25 s, so the step
    // comes on the 16th. If the surplus were carried over, the next gap would be 15.
    EXPECT_EQ(changes[1] - changes[0], 16);
}
