// The end of the game, played for real: Level20's shipped solution wins the finale from an empty store,
// the win window's menu button leaves for the menu scene, and the about window and the final comics
// open over the main menu with the comics music.
#include "support/GameHarness.h"

#include "Code/Infrastructure/Data/SceneID.h"
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Infrastructure/Services/StaticData/IStaticDataService.h"
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"
#include "Code/Infrastructure/StateMachine/States/LoadMainMenuState.h"
#include "Code/Runtime/Systems/GameProcess/WinLoseTracker.h"
#include "Code/UI/Windows/Comics/ComicsWindow.h"
#include "Code/UI/Windows/WinLose/WinWindow.h"

#include "engine/audio/AudioSystem.h"
#include "engine/input/InputRecording.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Tamblor::Code::Infrastructure::Data::SceneID;
using testing_support::GameHarness;
namespace Services = Tamblor::Code::Infrastructure::Services;
namespace States = Tamblor::Code::Infrastructure::StateMachine::States;

namespace {

/// The windows under the UI root that are not on their way out, bottom to top.
std::vector<std::string> OpenWindows(GameHarness& game) {
    std::vector<std::string> names;
    for (auto& child : game.Resolve<Services::UIFactory::IUIFactory>().GetUIRoot()->Children())
        if (!child->IsDestroying()) names.push_back(child->Name());
    return names;
}

template <class T> T* OpenWindow(GameHarness& game) {
    for (auto& child : game.Resolve<Services::UIFactory::IUIFactory>().GetUIRoot()->Children())
        if (!child->IsDestroying())
            if (T* window = child->GetComponent<T>()) return window;
    return nullptr;
}

} // namespace

TEST(FinaleScenario, WinningLevel20AndLeavingForTheMenuOpensTheFinalComics) {
    std::string error;
    auto recording =
        engine::input::InputRecordingFormat::Load(std::string(TAMBLOR_CONTENT_DIR) + "/replays/Level20.jsonl", error);
    ASSERT_TRUE(recording) << error;
    ASSERT_FALSE(recording->empty());
    const uint64_t lastFrame = recording->back().frame;

    engine::render::NullRenderer renderer(1920, 1080); // the wheel and the taps need the level camera
    GameHarness game;
    game.world.AddSystem<engine::render::RenderSystem>(engine::SystemOrder::Render, renderer);
    game.Game().SetStartLevel("Level20");
    ASSERT_TRUE(game.Start());
    game.world.AddSystem<engine::input::InputReplay>(
        engine::input::InputReplay::ORDER, *game.world.GetSystem<engine::input::InputSystem>(), std::move(*recording));
    auto& context = game.Resolve<Services::SceneContext::ISceneContextService>();
    auto won = [&] { return context.WinLoseTracker() && context.WinLoseTracker()->WinCount() > 0; };
    ASSERT_TRUE(game.Until([&] { return won() || game.world.GetTime().FrameCount() > lastFrame + 600; },
                           static_cast<int>(lastFrame) + 700));
    ASSERT_TRUE(won()) << "Level20 was not won";
    auto& staticData = game.Resolve<Services::StaticData::IStaticDataService>();
    EXPECT_EQ(staticData.LastCompleteLevel(), SceneID::Level20);

    // No comics yet: they wait until the player leaves the level.
    EXPECT_EQ(OpenWindow<Tamblor::Code::UI::Windows::SelectLevel::ComicsWindow>(game), nullptr);
    auto* win = OpenWindow<Tamblor::Code::UI::Windows::WinLose::WinWindow>(game);
    ASSERT_NE(win, nullptr);
    game.Frames(30);
    engine::Node* menuButton = win->GetNode().Find("SafeArea/Panel/Exit");
    ASSERT_NE(menuButton, nullptr);
    game.Click(*menuButton);
    game.Frame();
    EXPECT_TRUE(game.InState<States::LoadMainMenuState>());

    ASSERT_TRUE(game.Until([&] {
        return game.SceneName() == "MainMenuScene" &&
               OpenWindow<Tamblor::Code::UI::Windows::SelectLevel::ComicsWindow>(game) != nullptr;
    }));
    EXPECT_EQ(OpenWindows(game), (std::vector<std::string>{"MainMenu", "About", "FinalComics"}));
    game.Frames(10); // the window lays its pages out on its first frames
    auto* comics = OpenWindow<Tamblor::Code::UI::Windows::SelectLevel::ComicsWindow>(game);
    ASSERT_NE(comics, nullptr);
    EXPECT_FALSE(comics->Pages().empty());
    EXPECT_EQ(game.world.GetSystem<engine::audio::AudioSystem>()->Engine().PlayingCount("event:/Music/Comics"), 1u);
    EXPECT_FALSE(staticData.LastCompleteLevel().has_value()) << "shown once";
}
