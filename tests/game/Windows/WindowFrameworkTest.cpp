/*
 * Windows made by the UI factory are driven through frames and clicks, and the tests read the
 * outcome from the hook log, the children of the UI root and the reported analytics. Templates and
 * their configs have to be written before the factory is asked for them. OnAwake runs inside
 * CreateWindow, while the set-up hooks wait for the next Frame. Windows cleared from the root stay
 * among its children until that frame ends, so the tests tick before they count what is left.
 */
#include "WindowTestFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

using namespace windowtest;
using engine::Node;

namespace {

constexpr engine::Vec2 CLOSE_BUTTON{1870, 50};

// Windows that replace one step of the base with their own.
struct OwnCreationWindow : TestWindow {
    // The base's OnCreated is not called, so OnAwake never reaches the log and the close button
    // gets no handler.
    void OnCreated() override { Put("own creation"); }
};
struct OwnFirstFrameWindow : TestWindow {
    // Without the base's step, Initialize, SubscribeUpdates and LoadStartupData do not run for
    // this window.
    void OnFirstFrame() override { Put("own first frame"); }
};
struct OwnDestroyWindow : TestWindow {
    // Takes the place of the step that calls Cleanup, so the log ends with this entry instead.
    void OnDestroyed() override { Put("own destroy"); }
};

// Picks one window's entries out of the shared log in their order and cuts the prefix off: with
// "Lose:", the entry "Lose:Cleanup" becomes "Cleanup". Pass the colon too, or a window whose name
// merely begins the same way would match.
std::vector<std::string> Only(const std::vector<std::string>& log, const std::string& prefix) {
    std::vector<std::string> out;
    for (auto& s : log)
        if (s.rfind(prefix, 0) == 0) out.push_back(s.substr(prefix.size()));
    return out;
}

} // namespace

TEST_F(WindowFixture, HooksRunInOrderAndOneCloseGivesOneCleanup) {
    WriteRoot();
    WriteWindow(WindowID::Win, "Win", true);
    factory->CreateUiRoot();
    auto* window = factory->CreateWindow<TestWindow>(WindowID::Win);
    ASSERT_TRUE(window);
    // A marker between creation and the first frame. Its place in the expected log proves that
    // OnAwake has already run when CreateWindow returns and that Initialize has not, so an opener
    // can still pass data in.
    log.push_back("opener hands its data");
    world.GetTime().SetTimeScale(0); // set-up still runs on a paused game
    Frame();
    ASSERT_TRUE(window->CloseButton());
    Click(CLOSE_BUTTON);
    Click(CLOSE_BUTTON); // a second click in the same frame finds the button on its way out
    Frame();
    EXPECT_EQ(
        log, (std::vector<std::string>{"Win:OnAwake", "opener hands its data", "Win:Initialize", "Win:SubscribeUpdates",
                                       "Win:LoadStartupData", "Win:CloseWindow", "Win:Cleanup"}));
    EXPECT_EQ(factory->GetUIRoot()->ChildCount(), 0u);
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"opened Win 0", "closed Win 0"}))
        << "one close reported for two clicks; no record yet, so session 0";
    // Closing twice by code destroys once and cleans up once.
    log.clear();
    window = factory->CreateWindow<TestWindow>(WindowID::Win);
    Frame();
    window->CloseWindow();
    window->CloseWindow();
    Frame();
    // One frame more than the destruction needs, so that a second Cleanup would have time to show
    // up in the count.
    Frame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Win:Cleanup"), 1);
    EXPECT_EQ(factory->GetUIRoot()->ChildCount(), 0u);
}

TEST_F(WindowFixture, WindowWithoutCloseButtonGoesOnlyWithTheRootsClearing) {
    WriteRoot();
    WriteWindow(WindowID::Pause, "Pause", false);
    factory->CreateUiRoot();
    auto* window = factory->CreateWindow<TestWindow>(WindowID::Pause);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->CloseButton(), nullptr);
    Frame();
    // Aims at the spot where other windows have their close button; here the click must change
    // nothing.
    Click(CLOSE_BUTTON);
    Frame();
    EXPECT_EQ(factory->GetUIRoot()->ChildCount(), 1u);
    factory->ClearUIRoot();
    Frame();
    EXPECT_EQ(factory->GetUIRoot()->ChildCount(), 0u);
    // Cleared, not closed: no CloseWindow, and no close reported.
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"opened Pause 0"}));
    EXPECT_EQ(log, (std::vector<std::string>{"Pause:OnAwake", "Pause:Initialize", "Pause:SubscribeUpdates",
                                             "Pause:LoadStartupData", "Pause:Cleanup"}));
}

TEST_F(WindowFixture, ClearUIRootTakesThePresentWindowsAtTheEndOfTheFrame) {
    WriteRoot();
    for (auto [id, name] : {std::pair{WindowID::Win, "Win"}, {WindowID::Lose, "Lose"}, {WindowID::Pause, "Pause"}})
        WriteWindow(id, name, false);
    Write("templates/Cards/Tutorial.json", R"({"name": "Tutorial", "components": [{"type": "RectTransform"}]})");
    factory->ClearUIRoot(); // no root yet: nothing happens
    factory->CreateUiRoot();
    factory->ClearUIRoot(); // an empty root: nothing happens
    // Kept to show later that clearing removes the windows but leaves the same root node in place.
    Node* root = factory->GetUIRoot();
    for (WindowID id : {WindowID::Win, WindowID::Lose, WindowID::Pause}) factory->CreateWindow(id);
    Node* card = factory->CreateWindowWithoutParent(*templates->Get("Cards/Tutorial"));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Parent(), nullptr);
    EXPECT_EQ(Names(root).size(), 3u);
    factory->ClearUIRoot();
    EXPECT_EQ(Names(root).size(), 3u) << "destruction waits for the end of the frame";
    // Created after the clearing but within the same frame. It must survive, so clearing has to
    // pick its windows when it is called and not when the frame ends.
    Node* later = factory->CreateWindow(WindowID::Win);
    Frame();
    ASSERT_EQ(factory->GetUIRoot(), root);
    ASSERT_EQ(root->ChildCount(), 1u);
    EXPECT_EQ(root->Child(0), later);
    engine::Handle<Node> cardHandle(card);
    EXPECT_TRUE(cardHandle) << "a card made without a parent survives";
    EXPECT_EQ(Only(log, "Lose:").back(), "Cleanup");
}

TEST_F(WindowFixture, ASecondRootReplacesTheFirstWithItsWindows) {
    WriteRoot();
    WriteWindow(WindowID::Win, "Win", false);
    factory->CreateUiRoot();
    // A handle turns false once its node is destroyed, which a raw pointer could not tell.
    engine::Handle<Node> first(factory->GetUIRoot());
    factory->CreateWindow(WindowID::Win);
    // The same ID twice gives two separate windows, hence the two Cleanup entries expected below.
    factory->CreateWindow(WindowID::Win);
    Frame();
    factory->CreateUiRoot();
    Node* second = factory->GetUIRoot();
    ASSERT_TRUE(second);
    // Both roots exist at this moment: the first one goes only with the next frame.
    EXPECT_NE(second, first.Get());
    EXPECT_EQ(second->ChildCount(), 0u);
    Frame();
    EXPECT_FALSE(first);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Win:Cleanup"), 2);
    // The root outlives a scene change.
    world.SetActiveScene(world.CreateScene("Level02"));
    Frame();
    EXPECT_EQ(factory->GetUIRoot(), second);
}

TEST_F(WindowFixture, MissingConfigsAndTemplatesGiveNoWindowAndSaySo) {
    // Has to exist before the failing calls, since their messages are looked up in it.
    engine::LogCapture capture;
    EXPECT_EQ(factory->CreateWindow(WindowID::Win), nullptr); // no root yet
    factory->CreateUiRoot();                                  // no config for the root
    EXPECT_EQ(factory->GetUIRoot(), nullptr);
    WriteRoot();
    factory->CreateUiRoot();
    ASSERT_TRUE(factory->GetUIRoot());
    EXPECT_EQ(factory->CreateWindow(WindowID::Lose), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "WindowID Lose"));
    // The config is found this time but names a template that does not exist, so the failure comes
    // from the second lookup and the message names the path instead of the ID.
    staticData.windows[WindowID::Win] = {WindowID::Win, "Windows/NotThere"};
    EXPECT_EQ(factory->CreateWindow(WindowID::Win), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "NotThere"));
    EXPECT_EQ(factory->GetUIRoot()->ChildCount(), 0u);
}

TEST_F(WindowFixture, OpenWindowButtonOpensItsWindowOverTheOthers) {
    WriteRoot();
    WriteWindow(WindowID::Settings, "Settings", true);
    // The extra child gives only a size, 200 x 100, and the click at 960, 540, the middle of the
    // screen, has to land on it.
    WriteWindow(WindowID::Pause, "Pause", false, "TestWindow", R"({"name": "Open", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": {"x": 200, "y": 100}}},
        {"type": "Image"}, {"type": "Button"}, {"type": "OpenWindowButton", "fields": {"_windowID": "Settings"}}]})");
    factory->CreateUiRoot();
    factory->CreateWindow(WindowID::Pause);
    Frame();
    Click({960, 540});
    Frame();
    Node* root = factory->GetUIRoot();
    ASSERT_EQ(root->ChildCount(), 2u);
    // rfind with position 0 tests only the start of the name, so a node name with something after
    // "Settings" passes as well.
    EXPECT_EQ(root->Child(1)->Name().rfind("Settings", 0), 0u) << "the new window is the last child";
    EXPECT_EQ(Only(log, root->Child(1)->Name() + ":").front(), "OnAwake");
    // The settings window covers the screen now; its close button closes it and nothing else.
    Click(CLOSE_BUTTON);
    Frame();
    EXPECT_EQ(root->ChildCount(), 1u);
}

TEST_F(WindowFixture, ThreeWindowKindsReplaceOneStepEach) {
    // The templates below name these types as text, so they must be registered before the factory
    // builds from them.
    registry.Register<OwnCreationWindow>("OwnCreationWindow");
    registry.Register<OwnFirstFrameWindow>("OwnFirstFrameWindow");
    registry.Register<OwnDestroyWindow>("OwnDestroyWindow");
    WriteRoot();
    WriteWindow(WindowID::SelectLevel, "SelectLevel", true, "OwnCreationWindow");
    WriteWindow(WindowID::PurchaseNails, "PurchaseNails", false, "OwnFirstFrameWindow");
    WriteWindow(WindowID::Lose, "Lose", false, "OwnDestroyWindow");
    factory->CreateUiRoot();
    for (WindowID id : {WindowID::SelectLevel, WindowID::PurchaseNails, WindowID::Lose}) factory->CreateWindow(id);
    Frame();
    Click(CLOSE_BUTTON); // its close button was never bound
    Frame();
    factory->ClearUIRoot();
    Frame();
    // There is no CloseWindow entry, which shows that the click did nothing. The first-frame steps
    // still run although the creation step was replaced.
    EXPECT_EQ(Only(log, "SelectLevel:"), (std::vector<std::string>{"own creation", "Initialize", "SubscribeUpdates",
                                                                   "LoadStartupData", "Cleanup"}));
    EXPECT_EQ(Only(log, "PurchaseNails:"), (std::vector<std::string>{"OnAwake", "own first frame", "Cleanup"}));
    EXPECT_EQ(Only(log, "Lose:"), (std::vector<std::string>{"OnAwake", "Initialize", "SubscribeUpdates",
                                                            "LoadStartupData", "own destroy"}));
}

TEST_F(WindowFixture, TheShippedUiRootTemplateIsACanvas) {
    engine::assets::ContentRoot shipped(TAMBLOR_CONTENT_DIR);
    engine::assets::TemplateLibrary library(shipped, registry, "templates");
    engine::assets::TemplatePtr root = library.Get("Windows/UiRoot");
    ASSERT_TRUE(root);
    Node* node = container.Resolve<Services::InjectingFactory::IInjectingFactory>().Instantiate(*root);
    ASSERT_TRUE(node);
    // The scale is 1080 / 1080 = 1, and the width in canvas units is 2340 / 1 = 2340. The frame
    // after it lets the canvas take up the new screen size.
    input.SetScreen({2340, 1080, 1});
    Frame();
    auto* canvas = node->GetComponent<engine::ui::Canvas>();
    ASSERT_TRUE(canvas);
    // Matched on height: a wide phone keeps the 1080 units of height and gains width.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f);
    EXPECT_FLOAT_EQ(canvas->Size().x, 2340.0f);
}
