// A level's own nail budget and pullers, set by its map, played through the real game with taps on the
// crates and clicks on the puller; the stored wallet read back after each.
#include "support/GameHarness.h"
#include "support/LevelUi.h"

#include "Code/Infrastructure/Services/ProjectData/IProjectDataService.h"
#include "Code/Runtime/Components/ObjectNailComponent.h"
#include "Code/Runtime/Systems/GameProcess/LevelBalance.h"
#include "Code/UI/Components/BoostersHUD.h"
#include "Code/UI/Windows/Purchase/PurchaseNailPullersWindow.h"
#include "Code/UI/Windows/Purchase/PurchaseNailsWindow.h"

#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <vector>

using namespace Tamblor::Code::Infrastructure;
using Tamblor::Code::Runtime::Components::ObjectNailComponent;
using testing_support::GameHarness;
using testing_support::HarnessScreen;
using testing_support::LevelUi;
namespace Purchase = Tamblor::Code::UI::Windows::Purchase;

namespace {

/// The HUD tests' room with the given map properties added to its map.
struct RulesRoom : testing_support::HudRoomContent {
    // The map is read whole before the same path is opened for writing, which would otherwise
    // empty it first. This has to happen before a game is started on the folder, as RulesRun does
    // with an already built room.
    explicit RulesRoom(const std::vector<nlohmann::json>& properties) {
        const auto file = Path() / "levels" / (std::string(LEVEL) + ".tmj");
        nlohmann::json map = nlohmann::json::parse(std::ifstream(file));
        // Works for a map without properties too: the missing key becomes a null value, and
        // push_back turns that into an array.
        for (const auto& p : properties) map["properties"].push_back(p);
        std::ofstream(file) << map.dump(1);
    }
};

// One custom property as a map file stores it: IntProperty("nails", 1) gives an object with name
// "nails", type "int" and value 1.
nlohmann::json IntProperty(const std::string& name, int value) {
    return {{"name", name}, {"type", "int"}, {"value", value}};
}

/// The room played on a small screen, so taps land where the crates are drawn.
struct RulesRun {
    /// `walletPullers`: what the stored wallet holds when the level starts.
    explicit RulesRun(const RulesRoom& room, int walletPullers = 0)
        : game(std::make_unique<engine::platform::MemoryPreferenceStore>(), room.Path(), HarnessScreen{960, 540, {}}) {
        // EXPECT, because gtest's ASSERT macros return from the function and cannot be used in a
        // constructor. A failed start therefore does not stop here; the tests check the number of
        // crates before they index them.
        EXPECT_TRUE(game.Start());
        game.Frame(); // the boot
        // Added after the boot frame and before the level starts, so the level opens with these
        // pullers in the wallet. With 0 the wallet is left as the boot made it.
        if (walletPullers > 0) Wallet().AddPullers(walletPullers);
        game.Game().StartLevel(RulesRoom::LEVEL);
        EXPECT_TRUE(game.Until([&] { return game.SceneName() == RulesRoom::LEVEL; }));
        ui.WaitUntilPlaying();
        game.Seconds(1); // the crates settle on the floor
        // Crates that cannot be interacted with are left out, so an index in `crates` means a
        // crate a tap can nail, in the order of the map's children.
        for (auto& child : ui.Find("Map/Crates")->Children())
            if (auto* crate = child->GetComponent<ObjectNailComponent>(); crate && crate->CanInteract())
                crates.push_back(crate);
    }
    // One whole tap. Press and release fall in separate frames, and the position is taken when the
    // tap is made, so a crate that has moved since the start is still hit.
    void Tap(const ObjectNailComponent& crate) {
        auto& camera = game.world.GetSystem<engine::render::RenderSystem>()->GetCamera();
        const engine::Vec2 at = camera.WorldToScreen(crate.GetNode().Position().XY());
        game.Input().TouchDown(1, at);
        game.Frame();
        game.Input().TouchUp(1, at);
        game.Frame();
        game.Seconds(0.6f); // the plank's tween: one nailing at a time
    }
    Services::ProjectData::IProjectDataService& Wallet() {
        return game.Resolve<Services::ProjectData::IProjectDataService>();
    }
    std::string Stored() { return game.Stored("PlayerProgress").value_or(""); }
    std::string NailLabel() {
        return ui.Find("Boosters/SafeArea/NailBudget/Badge/Label")->GetComponent<engine::ui::Text>()->text;
    }

    // `ui` is built from `game`, so `game` has to be declared first. The pointers in `crates`
    // belong to the loaded level and are good while it stays loaded.
    GameHarness game;
    LevelUi ui{game};
    std::vector<ObjectNailComponent*> crates;
};

bool ArtBuilt() { return std::filesystem::exists(std::string(TAMBLOR_GENERATED_DIR) + "/art/atlas.json"); }

} // namespace

TEST(LevelNailRules, ALevelWithOneNailTakesOneAndOffersNailsForTheSecond) {
    if (!ArtBuilt()) GTEST_SKIP() << "art not built";
    RulesRoom room(std::vector<nlohmann::json>{IntProperty("nails", 1)});
    RulesRun run(room);
    ASSERT_GE(run.crates.size(), 2u);
    auto* balance = run.ui.Context().LevelBalance();
    EXPECT_EQ(balance->NailsCount(), 1) << "the map's budget, not the record's";
    EXPECT_EQ(run.NailLabel(), "1/1");

    run.Tap(*run.crates[0]);
    EXPECT_TRUE(run.crates[0]->Nailed());
    EXPECT_EQ(balance->NailsCount(), 0);
    EXPECT_EQ(run.NailLabel(), "0/1");

    // Taken after the first nailing, so whatever that one changed is already in the text and the
    // comparison covers the refused tap alone.
    const std::string before = run.Stored();
    run.Tap(*run.crates[1]);
    EXPECT_FALSE(run.crates[1]->Nailed()) << "the budget is spent and the wallet holds no nails";
    EXPECT_NE(run.ui.Window<Purchase::PurchaseNailsWindow>(), nullptr) << "nails are offered instead";
    EXPECT_EQ(run.Stored(), before) << "nothing was paid";
}

TEST(LevelNailRules, TheLevelsOwnPullerGoesBeforeTheWalletsAndIsNeverStored) {
    if (!ArtBuilt()) GTEST_SKIP() << "art not built";
    RulesRoom room(std::vector<nlohmann::json>{IntProperty("pullers", 1)});
    // One puller from the map and one in the wallet: the badge goes 2, 1 and the stored count 1,
    // 1, 0 over the two clicks below.
    RulesRun run(room, 1);
    ASSERT_GE(run.crates.size(), 2u);
    auto& button = *run.ui.Context().BoostersHUD()->PullingButton();
    auto badge = [&] { return button.GetNode().Find("Amount/Label")->GetComponent<engine::ui::Text>()->text; };
    EXPECT_EQ(badge(), "2") << "the level's puller and the wallet's";
    EXPECT_EQ(run.NailLabel(), "3/3") << "no budget of its own: the record's";

    run.Tap(*run.crates[0]);
    run.Tap(*run.crates[1]);
    ASSERT_TRUE(run.crates[0]->Nailed() && run.crates[1]->Nailed());
    // The comma in the searched text ends the number, so 1 does not match 10 or 12. A 2 here would
    // mean the map's puller had been added to the saved wallet.
    EXPECT_NE(run.Stored().find("\"_nailPullers\":1,"), std::string::npos) << run.Stored();

    run.game.Click(button.GetNode());
    run.game.Seconds(0.7f);
    EXPECT_FALSE(run.crates[1]->Nailed()) << "the latest nailing is undone";
    EXPECT_TRUE(run.crates[0]->Nailed());
    EXPECT_EQ(run.ui.Context().LevelBalance()->LevelPullers(), 0);
    EXPECT_EQ(run.Wallet().GetNailPullers(), 1) << "the level's own puller went first";
    EXPECT_NE(run.Stored().find("\"_nailPullers\":1,"), std::string::npos) << run.Stored();
    EXPECT_EQ(badge(), "1");

    // The level's own count is at 0 by now, so this click has to be paid from the wallet, and the
    // stored record follows it down.
    run.game.Click(button.GetNode());
    run.game.Seconds(0.7f);
    EXPECT_FALSE(run.crates[0]->Nailed());
    EXPECT_EQ(run.Wallet().GetNailPullers(), 0);
    EXPECT_NE(run.Stored().find("\"_nailPullers\":0,"), std::string::npos) << run.Stored();
    EXPECT_TRUE(run.ui.Windows().empty()) << "a puller was at hand both times: no offer";
}
