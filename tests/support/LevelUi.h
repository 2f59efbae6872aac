#pragma once
// A level's UI seen from a test: its HUD nodes, the open windows, and the level frozen or not.
#include "support/GameHarness.h"

#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"
#include "Code/Infrastructure/StateMachine/States/GameLoopState.h"
#include "Input/PlayerInput.h"

#include "support/TempFolder.h"
#include "engine/ui/CanvasGroup.h"

#include <filesystem>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testing_support {

namespace Infra = Tamblor::Code::Infrastructure;

/// The game's content with the HUD tests' own room beside it: three crates resting on a floor, the
/// builder, and no stars, coins or enemies, so what a test counts is what it did.
struct HudRoomContent {
    static constexpr const char* LEVEL = "HudRoom";
    TempFolder folder;
    HudRoomContent() {
        std::filesystem::copy(TAMBLOR_CONTENT_DIR, folder.Path(), std::filesystem::copy_options::recursive);
        std::filesystem::copy_file(std::string(TAMBLOR_TEST_FIXTURES_DIR) + "/levels/" + LEVEL + ".tmj",
                                   folder.Path() / "levels" / (std::string(LEVEL) + ".tmj"));
    }
    const std::filesystem::path& Path() const { return folder.Path(); }
};

struct LevelUi {
    GameHarness& game;

    Infra::Services::UIFactory::IUIFactory& Factory() { return game.Resolve<Infra::Services::UIFactory::IUIFactory>(); }
    Infra::Services::SceneContext::ISceneContextService& Context() {
        return game.Resolve<Infra::Services::SceneContext::ISceneContextService>();
    }
    engine::Node* Find(const std::string& path) { return game.world.ActiveScene().Find(path); }
    engine::Node& HudNode(const std::string& name) {
        engine::Node* node = Find("HUD/SafeArea/" + name);
        EXPECT_NE(node, nullptr) << name;
        return *node;
    }
    std::vector<engine::Node*> Windows() {
        std::vector<engine::Node*> out;
        if (engine::Node* root = Factory().GetUIRoot())
            for (auto& child : root->Children())
                if (!child->IsDestroying()) out.push_back(child.get());
        return out;
    }
    template <class T> T* Window() {
        for (engine::Node* w : Windows())
            if (auto* found = w->GetComponent<T>()) return found;
        return nullptr;
    }
    float TimeScale() { return game.world.GetTime().TimeScale(); }
    bool MovementOn() { return game.Resolve<Tamblor::Input::PlayerInput>().Movement()->enabled(); }
    void Key(SDL_Scancode key) {
        game.Input().KeyDown(key);
        game.Frame();
        game.Input().KeyUp(key);
        game.Frame();
    }
    /// Boots into Level01 and runs until the loading screen is gone and the level plays.
    void PlayLevel01() {
        ASSERT_TRUE(game.Start());
        WaitUntilPlaying();
    }
    /// Boots and goes straight into the HUD tests' room (the harness runs on HudRoomContent).
    void PlayHudRoom() {
        ASSERT_TRUE(game.Start());
        game.Frame();
        game.Game().StartLevel(HudRoomContent::LEVEL);
        ASSERT_TRUE(game.Until([&] { return game.SceneName() == HudRoomContent::LEVEL; }));
        WaitUntilPlaying();
    }
    /// Runs until a level plays with the loading screen gone (it takes taps until then).
    void WaitUntilPlaying() {
        ASSERT_TRUE(game.Until([&] { return game.InState<Infra::StateMachine::States::GameLoopState>(); }));
        auto* screen =
            game.world.PersistentScene().Find("ProjectContext/LoadingScreen")->GetComponent<engine::ui::CanvasGroup>();
        ASSERT_TRUE(game.Until([&] { return screen->alpha == 0; }, 600));
        game.Frame();
    }
    /// Where every body of the level is, to see whether the simulation moved.
    std::vector<engine::Vec3> Poses() {
        std::vector<engine::Vec3> out;
        for (const char* parent : {"Map/Crates", "Map/Characters"})
            if (engine::Node* p = Find(parent))
                for (auto& child : p->Children()) out.push_back(child->Position());
        return out;
    }
};

} // namespace testing_support
