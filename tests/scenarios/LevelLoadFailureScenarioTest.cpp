// The saved level points at a map that cannot be built: the boot must tell the player, take them to the
// menu, set nothing up on a scene that is not there, and the menu's Play must reach a playable level.
#include "support/TempFolder.h"
#include "support/GameHarness.h"

#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"
#include "Code/Infrastructure/StateMachine/States/GameLoopState.h"
#include "Code/Infrastructure/StateMachine/States/LoadMainMenuState.h"
#include "Code/Runtime/Environment/MapRotator.h"
#include "Code/Runtime/Player/PlayerCharacter.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Tamblor::Code::Infrastructure;
namespace fs = std::filesystem;

namespace {

// A record saved at Level05 (SceneID 6), no level won yet: the menu's Play goes to Level01.
const std::string SAVED_AT_LEVEL05 =
    R"({"PlayerSettings":{"soundVolume":1.0,"musicVolume":1.0,"ambienceVolume":1.0,"sfxVolume":1.0},)"
    R"("LevelProgress":{"_unlockedLevel":-1,"_randomLevelMode":false,"_levelNumber":4,"_lastSavedLevel":6,)"
    R"("_battleNumber":1,"_sessionNumber":3,"_coinsCollected":0,"_nailPullers":0,"_extraNails":0,)"
    R"("_cumulativeMinute":0}})";

} // namespace

TEST(LevelLoadFailure, ASavedLevelWithABrokenOrMissingMapBootsIntoTheMenuAfterAMessageAndPlayGoesOn) {
    struct Case {
        std::string name;
        std::string level05; // the map written for Level05; empty: none at all
    };
    const std::vector<Case> cases = {
        {"missing map", ""},
        {"broken map", R"({"width":4,"height":"tall","tilewidth":16,"tileheight":16,"layers":[]})"},
        {"map of an unknown class", R"({"width":1,"height":1,"tilewidth":16,"tileheight":16,"tilesets":[],
            "layers":[{"name":"Ground","type":"tilelayer","width":1,"height":1,"data":[0]},
                      {"name":"Objects","type":"objectgroup","objects":[{"id":1,"class":"Dragon"}]}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder content;
        fs::copy(TAMBLOR_CONTENT_DIR, content.Path(), fs::copy_options::recursive);
        // The game ships a Level05: the missing case takes it away.
        if (c.level05.empty())
            fs::remove(content.Path() / "levels/Level05.tmj");
        else
            std::ofstream(content.Path() / "levels/Level05.tmj") << c.level05;

        testing_support::GameHarness game(content.Path());
        game.Preferences().Set("PlayerProgress", SAVED_AT_LEVEL05);
        ASSERT_TRUE(game.Start());
        auto* label =
            game.world.PersistentScene().Find("ProjectContext/LoadingScreen/Label")->GetComponent<engine::ui::Text>();
        auto* screen =
            game.world.PersistentScene().Find("ProjectContext/LoadingScreen")->GetComponent<engine::ui::CanvasGroup>();
        ASSERT_NE(label, nullptr);

        bool told = false;
        const bool inMenu = game.Until(
            [&] {
                told = told || (label->text == "Level05 cannot be loaded" && screen->alpha == 1);
                return game.SceneName() == "MainMenuScene" && screen->alpha == 0;
            },
            1200);
        ASSERT_TRUE(inMenu) << "the player was left on the loading screen";
        EXPECT_TRUE(told) << "the loading screen never said why";
        EXPECT_EQ(label->text, "Loading...");
        EXPECT_TRUE(game.InState<StateMachine::States::LoadMainMenuState>());
        // Nothing of a level was set up on a scene that was not there.
        EXPECT_EQ(game.log.Count(engine::LogLevel::Warning, "No available spawn point"), 0u);
        auto& context = game.Resolve<Services::SceneContext::ISceneContextService>();
        EXPECT_EQ(context.PlayerCharacter(), nullptr);

        // The menu's Play, clicked as a player would, reaches a level that plays.
        engine::Node* play = nullptr;
        for (auto& window : game.Resolve<Services::UIFactory::IUIFactory>().GetUIRoot()->Children())
            if (window->Name() == "MainMenu") play = window->Find("Buttons/Play");
        ASSERT_NE(play, nullptr);
        game.Frame();
        const auto* rect = play->GetComponent<engine::ui::RectTransform>();
        const engine::Vec2 at{play->Position().x + rect->Rect().Center().x,
                              1080 - (play->Position().y + rect->Rect().Center().y)};
        game.Input().MouseButton(at, true);
        game.Frame();
        game.Input().MouseButton(at, false);
        ASSERT_TRUE(game.Until([&] { return game.InState<StateMachine::States::GameLoopState>(); }, 600));
        EXPECT_EQ(game.SceneName(), "Level01");
        ASSERT_NE(context.PlayerCharacter(), nullptr);
        EXPECT_EQ(context.PlayerCharacter()->GetNode().Parent(), context.MapRotator()->CharactersParent());
        // The saved level is the player's: it is not overwritten because this installation cannot show it.
        const auto stored = game.Stored("PlayerProgress");
        ASSERT_TRUE(stored.has_value());
        EXPECT_NE(stored->find("\"_lastSavedLevel\":6,"), std::string::npos) << *stored;
    }
}
