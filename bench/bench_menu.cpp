// The menu side: leaving a level for the menu scene (the frame that loads it and opens the main menu,
// without the loading screen's authored fade and hold), and turning a page of the level selection.
#include "../tests/support/GameHarness.h"

#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"
#include "Code/Infrastructure/Services/SaveLoadService/PlayerProgress.h"
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"
#include "Code/Infrastructure/StateMachine/States/GameLoopState.h"
#include "Code/Infrastructure/StateMachine/States/LoadMainMenuState.h"
#include "Code/UI/Windows/MainMenu/MainMenuWindow.h"
#include "Code/UI/Windows/SelectLevel/SelectLevelWindow.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
using testing_support::GameHarness;
namespace Infra = Tamblor::Code::Infrastructure;
namespace States = Infra::StateMachine::States;
namespace Windows = Tamblor::Code::UI::Windows;

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

template <class T> T* Window(GameHarness& game) {
    engine::Node* root = game.Resolve<Infra::Services::UIFactory::IUIFactory>().GetUIRoot();
    for (auto& child : root->Children())
        if (T* w = child->GetComponent<T>(); w && !child->IsDestroying()) return w;
    return nullptr;
}

/// Runs frames until the main menu window exists; returns the time of the frame that made it.
double FrameThatOpensTheMenu(GameHarness& game) {
    for (int i = 0; i < 2000; ++i) {
        const auto start = Clock::now();
        game.Frame();
        if (Window<Windows::MainMenu::MainMenuWindow>(game)) return Seconds(start);
    }
    return 0;
}

void BootToLevel(GameHarness& game) {
    game.Start();
    game.Until([&] { return game.InState<States::GameLoopState>(); });
}

void BM_LeaveLevelForTheMenu(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        GameHarness game;
        BootToLevel(game);
        state.ResumeTiming();
        auto start = Clock::now();
        game.Resolve<Infra::StateMachine::IGameStateMachine>().Enter<States::LoadMainMenuState>();
        double work = Seconds(start);
        work += FrameThatOpensTheMenu(game);
        state.SetIterationTime(work);
    }
}
BENCHMARK(BM_LeaveLevelForTheMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SelectionPageTurn(benchmark::State& state) {
    GameHarness game;
    BootToLevel(game);
    game.Resolve<Infra::Services::SaveLoadService::IPersistentProgressService>().Progress()->LevelProgress.SetLevel(2);
    game.Resolve<Infra::StateMachine::IGameStateMachine>().Enter<States::LoadMainMenuState>();
    FrameThatOpensTheMenu(game);
    Window<Windows::MainMenu::MainMenuWindow>(game)->PlayOrSelectLevel();
    game.Frame();
    auto* selection = Window<Windows::SelectLevel::SelectLevelWindow>(game);
    for (auto _ : state) {
        auto start = Clock::now();
        if (selection->CurrentPage() == selection->MaxPage()) {
            while (selection->CurrentPage() > 1) selection->PreviousPage();
        } else {
            selection->NextPage();
        }
        game.Frame(); // the old buttons go, the new ones are laid out
        state.SetIterationTime(Seconds(start));
    }
}
BENCHMARK(BM_SelectionPageTurn)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace
