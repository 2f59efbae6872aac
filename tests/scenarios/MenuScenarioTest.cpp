// The real game, headless: leaving a level for the menu scene, the menu's buttons, the paged level
// selection, the comics and the end of the game, driven by clicks and keys.
#include "support/GameHarness.h"

#include "Code/Infrastructure/Services/LevelResults/ILevelResultsService.h"
#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"
#include "Code/Infrastructure/Services/SaveLoadService/PlayerProgress.h"
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Infrastructure/Services/SceneLoaderService/SceneLoader.h"
#include "Code/Infrastructure/Services/StaticData/IStaticDataService.h"
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"
#include "Code/Infrastructure/StaticData/GameStaticDataReader.h"
#include "Code/Infrastructure/StateMachine/States/GameLoopState.h"
#include "Code/Infrastructure/StateMachine/States/LoadLevelState.h"
#include "Code/Infrastructure/StateMachine/States/LoadMainMenuState.h"
#include "Code/Runtime/Player/PlayerCharacter.h"
#include "Code/Runtime/Systems/GameProcess/CollectablesTracker.h"
#include "Code/Runtime/Systems/GameProcess/WinLoseTracker.h"
#include "Code/UI/Windows/About/AboutWindow.h"
#include "Code/UI/Windows/Comics/AnimationFrame.h"
#include "Code/UI/Windows/Comics/ComicsWindow.h"
#include "Code/UI/Windows/Comics/Page.h"
#include "Code/UI/Windows/MainMenu/MainMenuWindow.h"
#include "Code/UI/Windows/SelectLevel/SelectLevelButton.h"
#include "Code/UI/Windows/SelectLevel/SelectLevelWindow.h"

#include "engine/audio/AudioSystem.h"
#include "engine/input/InputRecording.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <set>

using namespace Tamblor::Code::Infrastructure;
using namespace Tamblor::Code::UI::Windows;
using Data::SceneID;
using testing_support::GameHarness;
namespace States = StateMachine::States;

namespace {

constexpr const char* MUSIC = "event:/Music/Game";
constexpr const char* COMICS_MUSIC = "event:/Music/Comics";
constexpr const char* AMBIENCE = "event:/Ambience/Level";
constexpr const char* PAGE_SLIDE = "event:/UI/ComicPageSlide";

// gtest builds a new fixture for each test, so each one boots its own game and no progress, window
// or setting carries over. The helpers drive that game through real input where they can and step
// its frames themselves.
struct Menu : ::testing::Test {
    GameHarness game;
    // Lives in the persistent scene, so the pointer outlasts the change from a level to the menu.
    // Its alpha is 1 when the screen covers everything and 0 when it is gone.
    engine::ui::CanvasGroup* screen = nullptr;

    // A fatal failure in here keeps the test body from running, so the tests may use `screen`
    // without checking it.
    void SetUp() override {
        ASSERT_TRUE(game.Start());
        engine::Node* loading = game.world.PersistentScene().Find("ProjectContext/LoadingScreen");
        ASSERT_NE(loading, nullptr);
        screen = loading->GetComponent<engine::ui::CanvasGroup>();
    }

    StateMachine::IGameStateMachine& Machine() { return game.Resolve<StateMachine::IGameStateMachine>(); }
    engine::Node* UiRoot() { return game.Resolve<Services::UIFactory::IUIFactory>().GetUIRoot(); }
    size_t Playing(const char* eventPath) {
        return game.world.GetSystem<engine::audio::AudioSystem>()->Engine().PlayingCount(eventPath);
    }
    /// The windows under the UI root that are not on their way out, bottom to top.
    std::vector<std::string> Windows() {
        // A closed window can still be a child of the root while it is being destroyed; without
        // the filter it would be counted as open.
        std::vector<std::string> names;
        for (auto& child : UiRoot()->Children())
            if (!child->IsDestroying()) names.push_back(child->Name());
        return names;
    }
    // Looks at the root's direct children and not below them, and returns null when no open window
    // carries the component.
    template <class T> T* Window() {
        for (auto& child : UiRoot()->Children())
            if (!child->IsDestroying())
                if (T* w = child->GetComponent<T>()) return w;
        return nullptr;
    }
    bool ScreenClear() { return screen->alpha == 0; }
    // Sends no input: the boot goes into the level by itself, and this waits until it plays and
    // the loading screen has cleared. A failed ASSERT in a helper returns from the helper, not
    // from the test that called it.
    void PlayLevel01() {
        ASSERT_TRUE(game.Until([&] { return game.InState<States::GameLoopState>() && ScreenClear(); }));
    }
    /// Leaves for the menu as the HUD's exit does, and waits until the menu can be used.
    void LeaveForTheMenu() {
        // Enters the state directly, so a test that is about the menu does not depend on the HUD's
        // button or on where it is drawn.
        Machine().Enter<States::LoadMainMenuState>();
        ASSERT_TRUE(game.Until([&] { return game.SceneName() == "MainMenuScene" && ScreenClear(); }));
        ASSERT_NE(Window<MainMenu::MainMenuWindow>(), nullptr);
    }
    // Sets the progress in memory instead of playing a level through. This is what makes the
    // menu's Play open the selection rather than start the first level.
    void WinALevel() {
        auto* progress = game.Resolve<Services::SaveLoadService::IPersistentProgressService>().Progress();
        ASSERT_NE(progress, nullptr);
        progress->LevelProgress.SetLevel(static_cast<int32_t>(SceneID::Level02));
    }
    /// Where a rect node's centre is on the 1920x1080 screen (pixels, y down).
    engine::Vec2 ScreenPointOf(engine::Node& node) {
        // Adds the rect's own centre to the node's position, then flips y, since the UI counts it
        // upwards and the mouse downwards. A node at (960, 200) whose rect centre is (0, 30) gives
        // (960, 850).
        auto* rect = node.GetComponent<engine::ui::RectTransform>();
        const engine::Vec3 at = node.Position();
        const engine::Vec2 centre = rect ? rect->Rect().Center() : engine::Vec2{};
        return {at.x + centre.x, 1080 - (at.y + centre.y)};
    }
    // Takes three frames: one to lay out a window that may have just opened, one with the button
    // down and one after its release. The point is worked out after the first, as an earlier one
    // could miss.
    void Click(engine::Node& node) {
        game.Frame(); // laid out
        const engine::Vec2 at = ScreenPointOf(node);
        game.Input().MouseButton(at, true);
        game.Frame();
        game.Input().MouseButton(at, false);
        game.Frame();
    }
    // Lets a lookup such as MenuButton be passed straight in: a button that was not found is
    // reported here instead of being dereferenced.
    void Click(engine::ui::Button* button) {
        ASSERT_NE(button, nullptr);
        Click(button->GetNode());
    }
    // Takes two frames, one for the press and one for the release. Tests that count frames have to
    // include them.
    void Key(SDL_Scancode key) {
        game.Input().KeyDown(key);
        game.Frame();
        game.Input().KeyUp(key);
        game.Frame();
    }
    // The menu window must be open. A wrong path, or a node without a button, gives null, which
    // the Click overload for buttons reports.
    engine::ui::Button* MenuButton(const std::string& path) {
        engine::Node* node = Window<MainMenu::MainMenuWindow>()->GetNode().Find(path);
        return node ? node->GetComponent<engine::ui::Button>() : nullptr;
    }
};

std::vector<std::string> Labels(SelectLevel::SelectLevelWindow& window) {
    std::vector<std::string> out;
    for (auto* button : window.LevelsButtons()) out.push_back(button->Label());
    return out;
}

// Both ends are included: Numbers(19, 20) gives "19" and "20", in the form the level buttons show.
std::vector<std::string> Numbers(int first, int last) {
    std::vector<std::string> out;
    for (int n = first; n <= last; ++n) out.push_back(std::to_string(n));
    return out;
}

} // namespace

TEST_F(Menu, LeavingALevelLoadsTheMenuSceneBehindTheLoadingScreenWithItsMusic) {
    PlayLevel01();
    EXPECT_EQ(Playing(AMBIENCE), 1u);
    auto* character = game.Resolve<Services::SceneContext::ISceneContextService>().PlayerCharacter();
    ASSERT_NE(character, nullptr);
    // A handle rather than the raw pointer, because the check further down asks whether the node
    // is gone, and a plain pointer could not tell.
    engine::Handle<engine::Node> player(&character->GetNode());
    ASSERT_TRUE(player);

    // The HUD's home button, tapped.
    engine::Node* home = game.world.ActiveScene().Find("HUD/SafeArea/HomeButton");
    ASSERT_NE(home, nullptr);
    Click(*home);
    EXPECT_TRUE(game.InState<States::LoadMainMenuState>());
    EXPECT_TRUE(Windows().empty()) << "leaving the game loop closes the level's windows";
    // Set once a frame is seen with the menu scene active and the loading screen fully opaque, and
    // kept from then on. The wait itself ends when the screen is clear again, so alpha could not
    // be checked afterwards.
    bool coveredWhenSwitched = false;
    ASSERT_TRUE(game.Until([&] {
        if (game.SceneName() == "MainMenuScene" && !coveredWhenSwitched) coveredWhenSwitched = screen->alpha == 1;
        return game.SceneName() == "MainMenuScene" && ScreenClear();
    }));
    EXPECT_TRUE(coveredWhenSwitched) << "the scene changes only behind the loading screen";
    EXPECT_FALSE(player) << "the level is gone with its character";
    EXPECT_EQ(Windows(), std::vector<std::string>{"MainMenu"});
    EXPECT_EQ(Playing(AMBIENCE), 0u) << "the level's ambience stopped";
    EXPECT_EQ(Playing(MUSIC), 1u) << "the menu plays its music, once";
    EXPECT_EQ(game.log.Count(engine::LogLevel::Error, ""), 0u);
}

TEST_F(Menu, PlayStartsLevel01ForANewPlayerAndOpensTheSelectionOnceALevelWasWon) {
    PlayLevel01();
    LeaveForTheMenu();
    Click(MenuButton("Buttons/Play"));
    // Checked right after the click, before any waiting: the state changes within the click's own
    // frames, with no selection window in between.
    EXPECT_TRUE(game.InState<States::LoadLevelState>()) << "a new player goes straight into the first level";
    ASSERT_TRUE(game.Until([&] { return game.InState<States::GameLoopState>(); }));
    EXPECT_EQ(game.SceneName(), "Level01");

    WinALevel();
    LeaveForTheMenu();
    Click(MenuButton("Buttons/Play"));
    // Still in the menu's state: with a won level behind the player, Play adds a window on top of
    // the menu and loads nothing.
    EXPECT_TRUE(game.InState<States::LoadMainMenuState>());
    EXPECT_EQ(Windows(), (std::vector<std::string>{"MainMenu", "SelectLevel"}));
}

TEST_F(Menu, SelectionPagesShowTheirLevelsBindEachButtonOnceAndAButtonLoadsItsLevel) {
    struct Case {
        int perPage; // as the balance data says
        int pages;
        // What is left for the last page. With 6 a page, 20 levels fill three pages and leave 2
        // for the fourth; with 25 a page the single page is also the last and holds 20.
        int lastPageSize;
        // Differs from perPage in the last case, where 0 is treated as 1 and the 20 levels take 20
        // pages.
        int shownPerPage; // what a full page shows
    };
    // More per page than levels: one short page, no button for a level that does not exist. None per page
    // is a content error: one a page, said in the log.
    const Case cases[] = {{4, 5, 4, 4}, {6, 4, 2, 6}, {8, 3, 4, 8}, {20, 1, 20, 20}, {25, 1, 20, 25}, {0, 20, 1, 1}};
    PlayLevel01();
    WinALevel();
    auto& results = game.Resolve<Services::LevelResults::ILevelResultsService>();
    // The two stars recorded here are what the star images of the second button are compared with
    // in the loop below.
    results.RecordLevelResult(SceneID::Level02, 2);
    auto& staticData = game.Resolve<Services::StaticData::IStaticDataService>();
    LeaveForTheMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE("levels per page " + std::to_string(c.perPage));
        // Each case goes through the real reader, so the value arrives as it would from the
        // content file. It has to be set before Play is clicked, since the window opened by that
        // click is the one checked.
        engine::assets::DataErrors errors;
        auto data = StaticData::GameStaticDataReader::Read(
            R"({"_balanceStaticData": {"_totalLevelsNumber": 20, "_levelsPerPage": )" + std::to_string(c.perPage) +
                "}}",
            "test", errors);
        // Holds for 0 per page as well: the reader accepts it, and the complaint appears in the
        // log once the selection is used.
        ASSERT_TRUE(errors.Empty());
        staticData.SetNewBalanceData(data.BalanceStaticData());

        Click(MenuButton("Buttons/Play"));
        game.Frame();
        auto* selection = Window<SelectLevel::SelectLevelWindow>();
        ASSERT_NE(selection, nullptr);
        EXPECT_EQ(selection->MaxPage(), c.pages);
        auto checkPage = [&](int page) {
            // With 6 a page, page 3 starts at (3 - 1) * 6 + 1 = 13 and shows 13 to 18. Page 4
            // starts at 19 and, being the last, shows 2 buttons, 19 and 20.
            const int first = (page - 1) * c.shownPerPage + 1;
            const int size = page == c.pages ? c.lastPageSize : c.shownPerPage;
            EXPECT_EQ(selection->CurrentPage(), page);
            EXPECT_EQ(Labels(*selection), Numbers(first, first + size - 1)) << "page " << page;
            // Turning pages back and forth must not subscribe the window a second time, or one
            // press would load the level twice. This is why each page is checked again on the way
            // back.
            for (auto* button : selection->LevelsButtons())
                EXPECT_EQ(button->OnButtonPresed.SubscriberCount(), 1u) << "level " << button->Label();
            EXPECT_EQ(selection->PreviousPageButton()->interactable, page > 1);
            EXPECT_EQ(selection->NextPageButton()->interactable, page < c.pages);
        };
        checkPage(1);
        for (int page = 2; page <= c.pages; ++page) {
            Click(selection->NextPageButton());
            checkPage(page);
        }
        // The button is no longer interactable here, so the click has to leave both the page
        // number and the shown levels as they are.
        Click(selection->NextPageButton()); // on the last page: nothing
        checkPage(c.pages);
        for (int page = c.pages - 1; page >= 1; --page) {
            Click(selection->PreviousPageButton());
            checkPage(page);
        }
        Click(selection->PreviousPageButton());
        checkPage(1);
        // Only the shown page's buttons exist: the old ones went at once.
        EXPECT_EQ(selection->GetNode().Find("Levels")->ChildCount(),
                  static_cast<size_t>(c.pages == 1 ? 20 : c.shownPerPage));
        // The log is kept for the whole test, so the case with 0 per page has to stay last in the
        // table. Any case after it would find its error and fail.
        EXPECT_EQ(game.log.Contains(engine::LogLevel::Error, "_balanceStaticData._levelsPerPage"), c.perPage == 0);

        // With one level a page the first page has no second button to look at. The window still
        // has to be closed before going on, as the other cases do at their end.
        if (c.shownPerPage < 2) {
            Key(SDL_SCANCODE_ESCAPE);
            game.Frame();
            continue;
        }
        // Level 2 was won with two stars; level 1 never was.
        auto* second = selection->LevelsButtons().at(1);
        EXPECT_TRUE(second->GetNode().Find("Won")->IsActiveSelf());
        EXPECT_FALSE(selection->LevelsButtons().at(0)->GetNode().Find("Won")->IsActiveSelf());
        // A star that was earned is fully opaque and a missing one is drawn at alpha 60, so two
        // stars out of three read 255, 255, 60.
        std::vector<int> alphas;
        for (const char* star : {"Stars/Star1", "Stars/Star2", "Stars/Star3"})
            alphas.push_back(second->GetNode().Find(star)->GetComponent<engine::ui::Image>()->color.a);
        EXPECT_EQ(alphas, (std::vector<int>{255, 255, 60}));

        // `selection` must not be used after this; the next case opens a window of its own and
        // looks it up again.
        Key(SDL_SCANCODE_ESCAPE); // the back key closes the selection
        game.Frame();
        EXPECT_EQ(Windows(), std::vector<std::string>{"MainMenu"});
    }

    // A level button loads its level, once.
    Click(MenuButton("Buttons/Play"));
    game.Frame();
    auto* selection = Window<SelectLevel::SelectLevelWindow>();
    ASSERT_NE(selection, nullptr);
    // Level01 was already loaded at the start of the test, so the count is compared with this one
    // and not with 1. Two more loads would mean that the button had been bound twice.
    const size_t loadsBefore = game.log.Count(engine::LogLevel::Information, "Loading scene Level01");
    Click(selection->LevelsButtons().at(0)->GetNode());
    EXPECT_TRUE(game.InState<States::LoadLevelState>());
    ASSERT_TRUE(game.Until([&] { return game.InState<States::GameLoopState>(); }));
    EXPECT_EQ(game.SceneName(), "Level01");
    EXPECT_EQ(game.log.Count(engine::LogLevel::Information, "Loading scene Level01"), loadsBefore + 1);
    EXPECT_TRUE(Windows().empty());
}

TEST_F(Menu, TheBackKeyAsksBeforeQuittingAndTheQuestionCanBeAnswered) {
    PlayLevel01();
    LeaveForTheMenu();
    // The menu window stays open below whatever is opened over it, so this pointer is good for the
    // whole test.
    auto* menu = Window<MainMenu::MainMenuWindow>();
    Key(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(menu->IsAskingToQuit());
    EXPECT_FALSE(game.world.QuitRequested());
    // The same key opens and closes the question, so pressing it repeatedly can never quit by
    // itself; that takes the Yes button at the end.
    Key(SDL_SCANCODE_ESCAPE); // back again: the question goes
    EXPECT_FALSE(menu->IsAskingToQuit());
    Key(SDL_SCANCODE_ESCAPE);
    Click(MenuButton("QuitQuestion/Panel/No"));
    EXPECT_FALSE(menu->IsAskingToQuit());
    EXPECT_FALSE(game.world.QuitRequested());
    // The about window closes with the back key like any other.
    Click(MenuButton("Buttons/About"));
    EXPECT_EQ(Windows(), (std::vector<std::string>{"MainMenu", "About"}));
    Key(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(Windows(), std::vector<std::string>{"MainMenu"});
    EXPECT_FALSE(menu->IsAskingToQuit());
    // The rolled-up blueprint opens the how-to sheet and the sheet rolls it up again.
    engine::Node* sheet = menu->GetNode().Find("HowTo");
    Click(MenuButton("HowToButton"));
    EXPECT_TRUE(sheet->IsActiveSelf());
    EXPECT_FALSE(menu->GetNode().Find("HowToButton")->IsActiveSelf());
    Click(MenuButton("HowTo/Panel/Back"));
    EXPECT_FALSE(sheet->IsActiveSelf());
    EXPECT_TRUE(menu->GetNode().Find("HowToButton")->IsActiveSelf());
    Click(MenuButton("HowToButton"));
    Key(SDL_SCANCODE_ESCAPE); // the back key rolls it up too, and asks nothing
    EXPECT_FALSE(sheet->IsActiveSelf());
    EXPECT_TRUE(menu->GetNode().Find("HowToButton")->IsActiveSelf());
    EXPECT_FALSE(menu->IsAskingToQuit());

    Key(SDL_SCANCODE_ESCAPE);
    Click(MenuButton("QuitQuestion/Panel/Yes"));
    // The answer sets a request on the world. The harness goes on stepping frames by hand, so the
    // flag can still be read here.
    EXPECT_TRUE(game.world.QuitRequested());
}

TEST_F(Menu, TheStoryPlaysPageByPageFasterWithTheJumpKeyAndEscapeLeavesForTheMenu) {
    PlayLevel01();
    LeaveForTheMenu();
    Click(MenuButton("Buttons/Story"));
    game.Frame();
    auto* comics = Window<SelectLevel::ComicsWindow>();
    ASSERT_NE(comics, nullptr);
    EXPECT_EQ(Playing(COMICS_MUSIC), 1u);
    EXPECT_EQ(Playing(MUSIC), 0u);
    ASSERT_EQ(comics->Pages().size(), 3u);
    engine::Node& continueNode = comics->ContinueButton()->GetNode();
    EXPECT_FALSE(continueNode.IsActiveSelf()) << "hidden while a page runs";
    EXPECT_TRUE(comics->Pages()[0]->GetNode().IsActiveSelf());
    EXPECT_FALSE(comics->Pages()[1]->GetNode().IsActiveSelf());

    // The first page runs on its own: each item waits its timeout, then slides for its speed.
    float expected = 0;
    for (auto* item : comics->Pages()[0]->PageItems()) expected += item->PageItemTimeout() + item->PageItemSpeed();
    // Until calls its condition as the game is stepped, so counting the calls measures how long
    // the page ran in frames.
    int frames = 0;
    bool slideHeard = false;
    ASSERT_TRUE(game.Until([&] {
        // Remembered once heard, because the sound can be over long before the page is.
        slideHeard = slideHeard || Playing(PAGE_SLIDE) > 0;
        ++frames;
        return continueNode.IsActiveSelf();
    }));
    EXPECT_TRUE(slideHeard);
    // Three frames of slack cover the steps between the window's opening and the first count, and
    // the rounding of each wait to whole frames.
    EXPECT_NEAR(frames * GameHarness::FRAME, expected, 3 * GameHarness::FRAME);
    EXPECT_EQ(comics->CurrentPageIndex(), 1) << "it names the page to show next";
    // The items have to end exactly where the page's layout puts them, not merely near the end of
    // their slide.
    for (auto* item : comics->Pages()[0]->PageItems()) {
        const engine::Vec2 at = item->GetNode().GetComponent<engine::ui::RectTransform>()->anchoredPosition;
        EXPECT_NEAR(at.x, item->TruePosition().x, 0.01f);
        EXPECT_NEAR(at.y, item->TruePosition().y, 0.01f);
    }

    // Jump shows the next page; jump again plays the rest of it five times as fast.
    Key(SDL_SCANCODE_SPACE);
    EXPECT_TRUE(comics->Pages()[1]->GetNode().IsActiveSelf());
    EXPECT_TRUE(comics->Pages()[0]->GetNode().IsActiveSelf()) << "earlier pages stay under later ones";
    Key(SDL_SCANCODE_SPACE);
    // Were the factor applied again on each press, the scale would be 25 after this one and not 5.
    Key(SDL_SCANCODE_SPACE); // a second skip changes nothing more
    EXPECT_FLOAT_EQ(comics->Pages()[1]->Sequence().TimeScale(), 5.0f);
    // The two skip presses above ran two frames each while this page was already playing, so the
    // count starts from 4.
    frames = 4;
    ASSERT_TRUE(game.Until([&] {
        ++frames;
        return continueNode.IsActiveSelf();
    }));
    // Measured against the first page's normal length: at five times the speed the second page
    // should take well under half of it.
    EXPECT_LT(frames * GameHarness::FRAME, expected / 2);

    // The third page holds a flip-book that steps through its frames while it is shown.
    Click(comics->ContinueButton());
    auto* flipBook = comics->Pages()[2]->GetNode().GetComponentInChildren<SelectLevel::AnimationFrame>();
    ASSERT_NE(flipBook, nullptr);
    // Collects each index seen during 60 frames. Comparing the whole set shows both that all four
    // pictures come up and that the index never leaves 0 to 3.
    std::set<int32_t> seen;
    for (int i = 0; i < 60; ++i) {
        seen.insert(flipBook->CurrentSpriteIndex());
        game.Frame();
    }
    EXPECT_EQ(seen, (std::set<int32_t>{0, 1, 2, 3}));

    // Escape leaves at any time, for the menu scene.
    Key(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(game.InState<States::LoadMainMenuState>());
    ASSERT_TRUE(game.Until([&] { return ScreenClear() && Window<MainMenu::MainMenuWindow>(); }));
    EXPECT_EQ(Windows(), std::vector<std::string>{"MainMenu"});
    EXPECT_EQ(Playing(MUSIC), 1u);
    EXPECT_EQ(Playing(COMICS_MUSIC), 0u);
}

TEST_F(Menu, AfterTheLastLevelTheAboutWindowAndTheFinalComicsAppearOnceAndTheLastPageLeavesForTheMenu) {
    PlayLevel01();
    auto& staticData = game.Resolve<Services::StaticData::IStaticDataService>();
    // Stands in for playing all the levels. It must be set before leaving, because entering the
    // menu is what reads the value and clears it.
    staticData.SetLastCompleteLevel(SceneID::Level20); // as winning Level20 leaves it
    LeaveForTheMenu();
    // The order is bottom to top: the comics lie over the about window, which lies over the menu,
    // so the keys below go to the comics.
    EXPECT_EQ(Windows(), (std::vector<std::string>{"MainMenu", "About", "FinalComics"}));
    EXPECT_FALSE(staticData.LastCompleteLevel().has_value()) << "the check is cleared";
    EXPECT_EQ(Playing(COMICS_MUSIC), 1u);
    auto* about = Window<About::AboutWindow>();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->GooseTween().IsActive());

    auto* comics = Window<SelectLevel::ComicsWindow>();
    ASSERT_NE(comics, nullptr);
    ASSERT_NE(comics->CloseButton(), nullptr);
    const size_t pages = comics->Pages().size();
    ASSERT_GE(pages, 3u);
    // For each page one jump speeds it up, the wait lasts until the continue button shows, and a
    // second jump turns to the next page. The close button must stay hidden throughout.
    for (size_t page = 0; page < pages; ++page) {
        EXPECT_FALSE(comics->CloseButton()->GetNode().IsActiveSelf()) << "page " << page;
        Key(SDL_SCANCODE_SPACE); // faster
        ASSERT_TRUE(game.Until([&] { return comics->ContinueButton()->GetNode().IsActiveSelf(); }));
        // Not pressed after the last page: there the jump leaves the comics, and the close button
        // could no longer be checked.
        if (page + 1 < pages) Key(SDL_SCANCODE_SPACE); // next page
    }
    EXPECT_TRUE(comics->CloseButton()->GetNode().IsActiveSelf()) << "after the last page it can be closed";
    EXPECT_TRUE(about->AboutTween().IsActive() == false) << "the about text came to rest long ago";
    Key(SDL_SCANCODE_SPACE); // after the last page, jump leaves
    EXPECT_TRUE(game.InState<States::LoadMainMenuState>());
    ASSERT_TRUE(game.Until([&] { return ScreenClear() && Window<MainMenu::MainMenuWindow>(); }));
    // The second arrival in the menu finds the value cleared, so neither the about window nor the
    // comics come back.
    EXPECT_EQ(Windows(), std::vector<std::string>{"MainMenu"}) << "shown once: the check was cleared";
    EXPECT_EQ(game.log.Count(engine::LogLevel::Error, ""), 0u);
}

TEST(MenuStart, AskedToStartInTheMenuTheBootLoadsTheMenuSceneNotALevel) {
    GameHarness game;
    // Has to come before Start, since the boot decides from it which scene to load.
    game.Game().SetStartLevel("MainMenuScene"); // what --level MainMenuScene asks
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(
        game.Until([&] { return game.SceneName() == "MainMenuScene" && game.InState<States::LoadMainMenuState>(); }));
    // Time for a level wrongly begun behind the menu to show itself; the checks that follow would
    // pass too early right after the scene change.
    game.Seconds(1.5f);
    EXPECT_TRUE(game.InState<States::LoadMainMenuState>()) << "no level was set up on the menu scene";
    engine::Node* root = game.Resolve<Services::UIFactory::IUIFactory>().GetUIRoot();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->ChildCount(), 1u);
    EXPECT_NE(root->Child(0)->GetComponent<MainMenu::MainMenuWindow>(), nullptr);
    EXPECT_FALSE(game.log.Contains(engine::LogLevel::Warning, "No available spawn point"));
}

TEST(MenuAfterAWin, WinningLevel01ByItsRecordedTouchesThenLeavingMakesPlayOpenTheSelection) {
    std::string error;
    auto recording = engine::input::InputRecordingFormat::Load(TAMBLOR_CONTENT_DIR "/replays/Level01.jsonl", error);
    ASSERT_TRUE(recording) << error;
    // Declared before the game so that it is destroyed after it: the render system holds it by
    // reference.
    engine::render::NullRenderer renderer(1920, 1080);
    GameHarness game;
    game.world.AddSystem<engine::render::RenderSystem>(engine::SystemOrder::Render, renderer);
    ASSERT_TRUE(game.Start());
    auto& replay = game.world.AddSystem<engine::input::InputReplay>(
        engine::input::InputReplay::ORDER, *game.world.GetSystem<engine::input::InputSystem>(), std::move(*recording));
    auto& context = game.Resolve<Services::SceneContext::ISceneContextService>();
    // The tracker is null until the level has been set up, so it is checked before its win count
    // is read.
    ASSERT_TRUE(game.Until([&] { return context.WinLoseTracker() && context.WinLoseTracker()->WinCount() > 0; }, 6000));
    // Waits for the rest of the recording as well, so that its last touches do not mix with the
    // taps this test makes itself.
    ASSERT_TRUE(game.Until([&] { return replay.Finished(); }, 6000));
    ASSERT_NE(context.CollectablesTracker(), nullptr);
    // Copied now, because the tracker belongs to the level and is gone once the menu is loaded.
    const int stars = context.CollectablesTracker()->StarsCollected();

    // The win window's exit, tapped, leaves for the menu, whose play button now offers the levels.
    engine::Node* root = game.Resolve<Services::UIFactory::IUIFactory>().GetUIRoot();
    // Finds the win window by the exit button inside it, so its name and its place among the
    // root's children do not matter.
    engine::Node* exit = nullptr;
    for (auto& child : root->Children())
        if (engine::Node* found = child->Find("SafeArea/Panel/Exit")) exit = found;
    ASSERT_NE(exit, nullptr) << "the win window offers an exit";
    // Lays the window out before its exit is located. The tap is then built by hand as in the
    // fixture's helpers, which a plain TEST does not have.
    game.Frame();
    const engine::Vec3 at = exit->Position();
    const engine::Vec2 centre = exit->GetComponent<engine::ui::RectTransform>()->Rect().Center();
    const engine::Vec2 tap{at.x + centre.x, 1080 - (at.y + centre.y)};
    game.Input().MouseButton(tap, true);
    game.Frame();
    game.Input().MouseButton(tap, false);
    game.Frame();
    EXPECT_TRUE(game.InState<States::LoadMainMenuState>());
    // Looks the menu up anew on each call, since the root's children change while the scenes
    // switch. It gives null while the root is empty or its first child is another window.
    auto menu = [&]() -> MainMenu::MainMenuWindow* {
        return root->ChildCount() ? root->Child(0)->GetComponent<MainMenu::MainMenuWindow>() : nullptr;
    };
    ASSERT_TRUE(game.Until([&] { return game.SceneName() == "MainMenuScene" && menu(); }));
    EXPECT_EQ(game.world.GetTime().TimeScale(), 1.0f) << "the won level's frozen time does not follow into the menu";
    game.Frame();
    // Called directly instead of clicked; the button itself is covered by the fixture's tests, and
    // what matters here is which way the saved win sends it.
    menu()->PlayOrSelectLevel();
    game.Frame();
    ASSERT_EQ(root->ChildCount(), 2u);
    auto* selection = root->Child(1)->GetComponent<SelectLevel::SelectLevelWindow>();
    ASSERT_NE(selection, nullptr);
    game.Frame();
    // Level01's button says it was won, with the stars taken; Level02's was never won.
    ASSERT_GE(selection->LevelsButtons().size(), 2u);
    engine::Node& first = selection->LevelsButtons()[0]->GetNode();
    EXPECT_TRUE(first.Find("Won")->IsActiveSelf());
    // Each comparison adds 1 for a fully opaque star and 0 for a dimmed one.
    int lit = 0;
    for (const char* star : {"Stars/Star1", "Stars/Star2", "Stars/Star3"})
        lit += first.Find(star)->GetComponent<engine::ui::Image>()->color.a == 255;
    // The button has three star images, so the collected number is capped at 3 before it is
    // compared.
    EXPECT_EQ(lit, std::min(stars, 3));
    EXPECT_FALSE(selection->LevelsButtons()[1]->GetNode().Find("Won")->IsActiveSelf());
    EXPECT_TRUE(game.Stored("LevelResults").has_value()) << "kept under its own key";
}
