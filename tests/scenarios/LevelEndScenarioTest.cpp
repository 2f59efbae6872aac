// The end of a level and the shop, through the real game: restart, skip, continue, purchases and the
// nail puller, with the stored record read back after each.
#include "support/GameHarness.h"
#include "support/LevelUi.h"

#include "Code/Infrastructure/Services/Analytics/ILevelDataService.h"
#include "Code/Infrastructure/Services/ProjectData/IProjectDataService.h"
#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"
#include "Code/Infrastructure/Services/SaveLoadService/SaveLoadService.h"
#include "Code/Runtime/Components/ObjectNailComponent.h"
#include "Code/Runtime/Components/KillableObjectComponent.h"
#include "Code/Runtime/Player/PlayerCharacter.h"
#include "Code/Runtime/Systems/GameProcess/CollectablesTracker.h"
#include "Code/Runtime/Systems/GameProcess/LevelBalance.h"
#include "Code/Runtime/Systems/GameProcess/WinLoseTracker.h"
#include "Code/Infrastructure/Data/SceneID.h"
#include "Code/UI/Components/BoostersHUD.h"
#include "Code/UI/Components/PlayerHUD.h"
#include "Code/UI/Windows/PauseMenu/PauseMenuWindow.h"
#include "Code/UI/Windows/Purchase/PurchaseNailPullersWindow.h"
#include "Code/UI/Windows/Purchase/PurchaseNailsWindow.h"
#include "Code/UI/Windows/WinLose/LoseWindow.h"
#include "Code/UI/Windows/WinLose/WinWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace Tamblor::Code::Infrastructure;
using testing_support::GameHarness;
using testing_support::LevelUi;
namespace WinLose = Tamblor::Code::UI::Windows::WinLose;
namespace Purchase = Tamblor::Code::UI::Windows::Purchase;
using Services::SaveLoadService::SaveLoadService;

namespace {

// Hands out a reference into the live record, so a test can set up a case through it; what was
// actually written is read separately through Stored.
Saving::LevelProgress& Progress(GameHarness& game) {
    return game.Resolve<Services::SaveLoadService::IPersistentProgressService>().Progress()->LevelProgress;
}
// A key that was never written reads as empty text, so StoredHas answers false instead of failing
// on a missing record.
std::string Stored(GameHarness& game) { return game.Stored(SaveLoadService::PROGRESS_KEY).value_or(""); }
// This is a plain text search, not a JSON parse. Callers therefore include the quoted member name
// and the trailing comma: without the comma, a search for 1 would also match 12.
bool StoredHas(GameHarness& game, const std::string& part) { return Stored(game).find(part) != std::string::npos; }

/// Kills the builder the way an enemy does and waits for the lose window.
WinLose::LoseWindow* Die(GameHarness& game, LevelUi& ui) {
    auto* player = ui.Context().PlayerCharacter();
    // ASSERT_NE cannot be used in a function that returns a value, so each check is an EXPECT
    // followed by a null return. Callers must assert on the result before using it.
    EXPECT_NE(player, nullptr);
    if (!player) return nullptr;
    auto* killable = player->GetComponent<Tamblor::Code::Runtime::Components::KillableObjectComponent>();
    EXPECT_NE(killable, nullptr);
    if (!killable) return nullptr;
    // The reason chosen here decides which sentence the lose window shows, and the lose window
    // test compares that sentence word for word.
    killable->KillObject(Data::DeathReason::Enemy);
    // The outcome of this limited wait is not checked here: if the window never opens, the lookup
    // at the end returns null and the caller's assertion reports it.
    game.Until([&] { return ui.Window<WinLose::LoseWindow>() != nullptr; }, 200);
    game.Frame();
    return ui.Window<WinLose::LoseWindow>();
}

} // namespace

// Restarts the same level twice, first from the HUD and then from the pause window, and compares
// the attempt counter with its value before the first click. Both restarts must replace the scene;
// only the first may raise the counter.
TEST(LevelEndScenario, RestartFromTheHudReloadsTheLevelAndCountsOneMoreAttempt) {
    GameHarness game;
    LevelUi ui{game};
    ui.PlayLevel01();
    auto& attempts = game.Resolve<Services::Analytics::ILevelDataService>();
    const int before = attempts.GetLevelBattleNumber();
    // The scene is called Level01 before and after, so its name cannot prove a reload. The handle
    // can: it becomes empty once the old character's node is destroyed.
    engine::Handle<engine::Node> oldPlayer(&ui.Context().PlayerCharacter()->GetNode());
    game.Click(ui.HudNode("RestartButton"));
    game.Frame();
    // Checked one frame after the click, before waiting for the reload, so the attempt has to be
    // counted and stored when the button is pressed.
    EXPECT_EQ(attempts.GetLevelBattleNumber(), before + 1);
    EXPECT_TRUE(StoredHas(game, "\"_battleNumber\":" + std::to_string(before + 1) + ","));
    ASSERT_TRUE(game.Until([&] { return !oldPlayer; }));
    ui.WaitUntilPlaying();
    EXPECT_EQ(game.SceneName(), "Level01");

    // The pause window's restart does not count one.
    ui.Key(SDL_SCANCODE_ESCAPE);
    game.Frames(20);
    auto* pause = ui.Window<Tamblor::Code::UI::Windows::PauseMenu::PauseMenuWindow>();
    ASSERT_NE(pause, nullptr);
    // A new handle is needed for the second restart. The first is already empty, so waiting on it
    // would succeed at once and prove nothing.
    engine::Handle<engine::Node> secondPlayer(&ui.Context().PlayerCharacter()->GetNode());
    game.Click(*pause->GetNode().Find("SafeArea/Panel/Restart"));
    game.Frame();
    EXPECT_EQ(attempts.GetLevelBattleNumber(), before + 1);
    ASSERT_TRUE(game.Until([&] { return !secondPlayer; })) << "the level was reloaded";
    ui.WaitUntilPlaying();
    // The restart was made from the pause window, so these checks make sure that no pause state is
    // carried into the new level: time runs, movement is on and no window is left open.
    EXPECT_EQ(ui.TimeScale(), 1.0f);
    EXPECT_TRUE(ui.MovementOn());
    EXPECT_TRUE(ui.Windows().empty());
}

// Loses the level twice around the skip threshold. With a threshold of 5, the record is set to 4,
// the first death makes it 5 and the skip stays shut; after the second death it must be open.
TEST(LevelEndScenario, TheLoseWindowNamesTheDeathAndOffersSkipOnlyAfterEnoughAttempts) {
    GameHarness game;
    LevelUi ui{game};
    ui.PlayLevel01();
    auto* balance = ui.Context().LevelBalance();
    ASSERT_NE(balance, nullptr);
    const int threshold = balance->ButtleNumberToSkip();
    // Dying counts the attempt: one before the threshold ends exactly on it, which is not yet enough.
    Progress(game).SetBattleNumber(threshold - 1);
    // The order matters: the changed number has to be in the record before the service is
    // initialised again.
    game.Resolve<Services::Analytics::ILevelDataService>().Init();
    auto* lose = Die(game, ui);
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(ui.TimeScale(), 0.0f);
    const auto* reason = lose->GetNode().Find("SafeArea/Panel/Reason")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(reason->text, "The rival builder got you!");
    EXPECT_FALSE(lose->GetNode().Find("SafeArea/Panel/Joke")->GetComponent<engine::ui::Text>()->text.empty());
    EXPECT_FALSE(lose->SkipButton()->interactable) << "attempt " << threshold << " is not past " << threshold;

    // Escape does nothing over an ended level: no pause window to close the lose window with.
    ui.Key(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(ui.Windows().size(), 1u);

    // Try again and die once more: now the skip is open, and it goes on to the next level.
    game.Click(*lose->GetNode().Find("SafeArea/Panel/Restart"));
    ASSERT_TRUE(game.Until([&] { return ui.Windows().empty(); }));
    // Die needs the reloaded level's character, so play must have begun again before the second
    // death. The earlier lose pointer belongs to a window that is gone and is replaced below.
    ui.WaitUntilPlaying();
    lose = Die(game, ui);
    ASSERT_NE(lose, nullptr);
    ASSERT_TRUE(lose->SkipButton()->interactable);
    const int levelNumber = Progress(game).LevelNumber();
    // Clearing the log ensures that the Level02 line found below was written by the skip and not
    // by anything earlier.
    game.log.Clear();
    game.Click(lose->SkipButton()->GetNode());
    game.Frame();
    EXPECT_EQ(Progress(game).LevelNumber(), levelNumber + 1);
    // The saved level is a SceneID value, not a level number. Level02 has the value 3, which is
    // why the stored text below holds 3 although the player moves on to level 2.
    EXPECT_EQ(Progress(game).LastSavedLevel(), static_cast<int>(Data::SceneID::Level02));
    EXPECT_TRUE(StoredHas(game, "\"_lastSavedLevel\":3,"));
    EXPECT_TRUE(game.log.Contains(engine::LogLevel::Information, "Loading scene Level02"));
    // A win from the HUD sets this field to the id of the level won, as the next test expects;
    // after a skip from the lose window it must still be -1.
    EXPECT_EQ(Progress(game).UnlockedLevel(), -1) << "skipping unlocks nothing";
}

// Follows one win from the HUD's skip to the next level. The coins are read before the click, so
// the reward is checked as a difference and does not depend on what the wallet held at the start.
TEST(LevelEndScenario, SkipFromTheHudWinsAndContinueLoadsTheNextLevelAndSavesIt) {
    GameHarness game;
    LevelUi ui{game};
    ui.PlayLevel01();
    auto& wallet = game.Resolve<Services::ProjectData::IProjectDataService>();
    const int coins = wallet.GetCoins();
    game.Click(ui.HudNode("SkipButton"));
    game.Frames(2);
    auto* win = ui.Window<WinLose::WinWindow>();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(ui.TimeScale(), 0.0f);
    const int reward = ui.Context().LevelBalance()->LevelReward();
    EXPECT_EQ(wallet.GetCoins(), coins + reward);
    EXPECT_EQ(win->GetNode().Find("SafeArea/Panel/Reward")->GetComponent<engine::ui::Text>()->text,
              "+ " + std::to_string(reward) + " coins");
    // Searching with rfind from position 0 is a prefix test: it returns 0 only when the text
    // begins with these words. The seconds after the colon depend on the run and are left out, so
    // any time under a minute passes.
    EXPECT_EQ(
        win->GetNode().Find("SafeArea/Panel/Time")->GetComponent<engine::ui::Text>()->text.rfind("Level time - 0:", 0),
        0u);
    EXPECT_EQ(Progress(game).UnlockedLevel(), static_cast<int>(Data::SceneID::Level01));
    // Skip again under the window changes nothing: one win, one reward.
    ui.Find("HUD")->GetComponent<Tamblor::Code::UI::Components::PlayerHUD>()->Skip();
    EXPECT_EQ(wallet.GetCoins(), coins + reward);

    game.Frames(20);
    game.log.Clear();
    game.Click(*win->GetNode().Find("SafeArea/Panel/Continue"));
    // No frame runs between the two clicks, so both reach the window before the level change can
    // proceed. If each one counted, the level number would go from 1 to 3 and the load line would
    // appear twice.
    game.Click(*win->GetNode().Find("SafeArea/Panel/Continue")); // a second tap in the same frame
    game.Frame();
    EXPECT_EQ(Progress(game).LevelNumber(), 2);
    EXPECT_TRUE(StoredHas(game, "\"_levelNumber\":2,"));
    // The two stored numbers use different scales: level number 2 and scene id 3 both mean
    // Level02.
    EXPECT_TRUE(StoredHas(game, "\"_lastSavedLevel\":3,"));
    EXPECT_EQ(game.log.Count(engine::LogLevel::Information, "Loading scene Level02"), 1u);
}

TEST(LevelEndScenario, WinningShowsTheStarsPickedUp) {
    // Declared before the harness, which is given its path, so it is destroyed after the harness.
    // Keep this order wherever the room is used.
    testing_support::HudRoomContent room;
    GameHarness game(room.Path());
    LevelUi ui{game};
    ui.PlayHudRoom();
    auto* tracker = ui.Context().CollectablesTracker();
    ASSERT_NE(tracker, nullptr);
    // Stars are added straight to the tracker, so the test needs no route through the room and
    // covers only the path from the tracker to the HUD and the win window.
    tracker->AddStar();
    tracker->AddStar();
    EXPECT_EQ(ui.HudNode("Stars").ChildCount(), 2u) << "one icon per star in the HUD";
    ui.Context().WinLoseTracker()->GameWin();
    game.Frame();
    auto* win = ui.Window<WinLose::WinWindow>();
    ASSERT_NE(win, nullptr);
    // Collecting the three slots into one vector lets a single comparison check both the number
    // and the order: two stars fill the first two slots and leave the last one empty.
    std::vector<bool> filled;
    for (const char* slot : {"Star1", "Star2", "Star3"})
        filled.push_back(win->GetNode()
                             .Find(std::string("SafeArea/Panel/") + slot)
                             ->GetComponent<WinLose::WinScreenStarAnimator>()
                             ->IsFilled());
    EXPECT_EQ(filled, (std::vector<bool>{true, true, false}));
}

// Runs both shop windows on each side of the price. Every case builds its own room and game, so
// coins, goods and stored text cannot leak from one case into the next.
TEST(LevelEndScenario, APurchaseWithEnoughCoinsAddsThePackAndWithTooFewChangesNothing) {
    struct Case {
        const char* name;
        bool pullers;
        bool enough;
    } cases[] = {{"nails, enough", false, true},
                 {"nails, too few", false, false},
                 {"pullers, enough", true, true},
                 {"pullers, too few", true, false}};
    for (const Case& c : cases) {
        testing_support::HudRoomContent room;
        GameHarness game(room.Path());
        LevelUi ui{game};
        ui.PlayHudRoom();
        auto& wallet = game.Resolve<Services::ProjectData::IProjectDataService>();
        auto* balance = ui.Context().LevelBalance();
        const int cost = c.pullers ? balance->RemoveNailCost() : balance->NailCost();
        const int pack = c.pullers ? balance->PullerPurchaseAmount() : balance->NailPurchaseAmount();
        // Tests the exact boundary, relying on a wallet that starts empty: at a price of 50, the
        // case with enough gets 50 and must end at 0, while the other gets 49 and must be refused.
        wallet.AddCoins(c.enough ? cost : cost - 1);
        const int coins = wallet.GetCoins();
        // Taken after the coins are added and before the shop opens, so a refused purchase can be
        // checked by comparing the whole stored text.
        const std::string before = Stored(game);
        ui.Factory().CreateWindow(c.pullers ? Data::WindowID::PurchasePullers : Data::WindowID::PurchaseNails);
        game.Frames(20);
        Purchase::PurchaseWindow* window = ui.Window<Purchase::PurchaseWindow>();
        ASSERT_NE(window, nullptr) << c.name;
        // Lets the refused case confirm that the window still exists before the raw pointer is
        // used again to find its Close button.
        engine::Handle<engine::Node> windowNode(&window->GetNode());
        EXPECT_EQ(ui.TimeScale(), 0.0f) << c.name << ": the shop freezes the level";
        EXPECT_EQ(window->BuyButton()->interactable, c.enough) << c.name;
        EXPECT_EQ(window->GetNode().Find("SafeArea/Panel/NotEnough")->IsActiveSelf(), !c.enough) << c.name;
        EXPECT_EQ(window->PriceText()->text, std::to_string(cost)) << c.name;
        // Clicked in the refused cases too: a button that is not interactable must ignore the
        // click, not merely look disabled.
        game.Click(window->BuyButton()->GetNode());
        game.Frames(2);
        const int owned = c.pullers ? wallet.GetNailPullers() : wallet.ExtraNails();
        if (c.enough) {
            // Equality with the pack size also relies on the player owning none of these goods at
            // the start.
            EXPECT_EQ(owned, pack) << c.name;
            EXPECT_EQ(wallet.GetCoins(), coins - cost) << c.name;
            EXPECT_TRUE(ui.Windows().empty()) << c.name;
            EXPECT_EQ(ui.TimeScale(), 1.0f) << c.name;
            const std::string member = c.pullers ? "\"_nailPullers\":" : "\"_extraNails\":";
            EXPECT_TRUE(StoredHas(game, member + std::to_string(pack) + ",")) << c.name;
        } else {
            EXPECT_EQ(owned, 0) << c.name;
            EXPECT_EQ(wallet.GetCoins(), coins) << c.name;
            EXPECT_EQ(Stored(game), before) << c.name;
            EXPECT_EQ(ui.Windows().size(), 1u) << c.name << ": the offer stays until closed";
            ASSERT_TRUE(windowNode) << c.name;
            game.Click(*window->GetNode().Find("SafeArea/Panel/Close"));
            game.Frames(2);
            EXPECT_TRUE(ui.Windows().empty()) << c.name;
            EXPECT_EQ(ui.TimeScale(), 1.0f) << c.name;
        }
        EXPECT_GE(wallet.GetCoins(), 0) << c.name << ": never a negative wallet";
    }
}

// Nails two crates and pulls the nails in reverse order. The first pull has to go through the shop
// because no pullers are owned; the second uses what is left of the pack, so the pack must hold at
// least two.
TEST(LevelEndScenario, ThePullerUndoesTheLatestNailingAndOffersPullersForCoinsWhenNoneAreLeft) {
    testing_support::HudRoomContent room;
    GameHarness game(room.Path());
    LevelUi ui{game};
    ui.PlayHudRoom();
    game.Seconds(1); // the crates settle on their shelves
    using Tamblor::Code::Runtime::Components::ObjectNailComponent;
    std::vector<ObjectNailComponent*> crates;
    // Children without a nail component, or that cannot be interacted with at the moment, are
    // skipped, so the two crates used below are known to accept a nail.
    for (auto& child : ui.Find("Map/Crates")->Children())
        if (auto* crate = child->GetComponent<ObjectNailComponent>(); crate && crate->CanInteract())
            crates.push_back(crate);
    ASSERT_GE(crates.size(), 2u);
    auto& wallet = game.Resolve<Services::ProjectData::IProjectDataService>();
    wallet.AddExtraNails(2); // whatever the level's own budget
    auto* boosters = ui.Context().BoostersHUD();
    ASSERT_NE(boosters, nullptr);
    // The button shows one of two labels: the price while no pullers are owned, and the badge with
    // the remaining number once there are some.
    engine::Node& badge = *boosters->PullingButton()->GetNode().Find("Amount");
    engine::Node& price = *boosters->PullingButton()->GetNode().Find("Price");
    EXPECT_FALSE(boosters->PullingButton()->interactable) << "nothing nailed yet";
    EXPECT_TRUE(price.IsActiveSelf());
    crates[0]->TryNailing();
    // The pauses let each nailing finish before the next step and fix the order that the undo
    // depends on: crate 0 first, crate 1 last.
    game.Seconds(0.5f);
    crates[1]->TryNailing();
    game.Seconds(0.5f);
    ASSERT_TRUE(crates[0]->Nailed() && crates[1]->Nailed());
    EXPECT_TRUE(boosters->PullingButton()->interactable);

    auto* balance = ui.Context().LevelBalance();
    // Adds exactly the price of one pack, so the wallet must be back at 0 after the purchase.
    wallet.AddCoins(balance->RemoveNailCost());
    game.Click(boosters->PullingButton()->GetNode());
    game.Frames(20);
    auto* offer = ui.Window<Purchase::PurchaseNailPullersWindow>();
    ASSERT_NE(offer, nullptr) << "no pullers left: the offer opens";
    EXPECT_EQ(offer->ObjectHandling(), crates[1]) << "for the latest nailing";
    game.Click(offer->BuyButton()->GetNode());
    game.Frames(2);
    const int pack = balance->PullerPurchaseAmount();
    EXPECT_FALSE(crates[1]->Nailed()) << "buying undoes the latest nailing at once";
    EXPECT_TRUE(crates[0]->Nailed());
    // One puller of the new pack is spent at once on the crate the offer was opened for. With a
    // pack of 3 the badge shows 2 here, and 1 after the next click.
    EXPECT_EQ(wallet.GetNailPullers(), pack - 1);
    EXPECT_EQ(wallet.GetCoins(), 0);
    EXPECT_TRUE(badge.IsActiveSelf());
    EXPECT_FALSE(price.IsActiveSelf());
    EXPECT_EQ(badge.GetComponentInChildren<engine::ui::Text>()->text, std::to_string(pack - 1));

    game.Seconds(0.5f);
    game.Click(boosters->PullingButton()->GetNode());
    game.Frames(2);
    // With pullers in stock, the same button must act directly instead of opening the offer again.
    EXPECT_TRUE(ui.Windows().empty());
    EXPECT_FALSE(crates[0]->Nailed()) << "then the one nailed before it";
    EXPECT_EQ(wallet.GetNailPullers(), pack - 2);
    EXPECT_EQ(badge.GetComponentInChildren<engine::ui::Text>()->text, std::to_string(pack - 2));
    EXPECT_FALSE(boosters->PullingButton()->interactable) << "nothing left to pull";
}

// The next level is drawn at random, so the test accepts the whole range, both ends included, and
// then checks that the level being loaded is the one that was saved.
TEST(LevelEndScenario, InRandomLevelModeContinueDrawsALevelFromLevel02ToLevel19) {
    GameHarness game;
    LevelUi ui{game};
    ui.PlayLevel01();
    Progress(game).SetRandomMode(true);
    ui.Context().WinLoseTracker()->GameWin();
    game.Frame();
    auto* win = ui.Window<WinLose::WinWindow>();
    ASSERT_NE(win, nullptr);
    // Called directly with no frame run afterwards, so the saved level and the load line must both
    // be in place by the time Continue returns.
    win->Continue();
    const int next = Progress(game).LastSavedLevel();
    EXPECT_GE(next, static_cast<int>(Data::SceneID::Level02));
    EXPECT_LE(next, static_cast<int>(Data::SceneID::Level19));
    EXPECT_TRUE(game.log.Contains(engine::LogLevel::Information, "Loading scene " + Data::ToText(Data::SceneID(next))));
}
