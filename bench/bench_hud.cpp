// The level's windows: a pause and resume round trip (window made, level frozen, window cleared), and
// opening the settings window up to its first laid-out frame.
#include "../tests/support/GameHarness.h"

#include "Code/Infrastructure/Data/WindowID.h"
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"
#include "Code/Infrastructure/StateMachine/States/GameLoopState.h"
#include "Code/UI/Windows/PauseMenu/PauseMenuLoader.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
using testing_support::GameHarness;
namespace Infra = Tamblor::Code::Infrastructure;

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

void BootToLevel(GameHarness& game) {
    game.Start();
    game.Until([&] { return game.InState<Infra::StateMachine::States::GameLoopState>(); });
    game.Frames(10);
}

void BM_PauseAndResume(benchmark::State& state) {
    GameHarness game;
    BootToLevel(game);
    auto* loader =
        game.world.ActiveScene().Find("Pause")->GetComponent<Tamblor::Code::UI::Windows::PauseMenu::PauseMenuLoader>();
    for (auto _ : state) {
        const auto start = Clock::now();
        loader->PauseMenuAction();
        game.Frame(); // the window's first frame
        loader->PauseMenuAction();
        game.Frame(); // the window goes
        state.SetIterationTime(Seconds(start));
    }
}
BENCHMARK(BM_PauseAndResume)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_OpenTheSettings(benchmark::State& state) {
    GameHarness game;
    BootToLevel(game);
    auto& factory = game.Resolve<Infra::Services::UIFactory::IUIFactory>();
    for (auto _ : state) {
        const auto start = Clock::now();
        factory.CreateWindow(Infra::Data::WindowID::Settings);
        game.Frame();
        state.SetIterationTime(Seconds(start));
        state.PauseTiming();
        factory.ClearUIRoot();
        game.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTheSettings)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(100);

/// One frame of play with the HUD, the wheel and the boosters on screen (no renderer: logic and layout).
void BM_LevelFrameWithTheHud(benchmark::State& state) {
    GameHarness game;
    BootToLevel(game);
    for (auto _ : state) game.Frame();
}
BENCHMARK(BM_LevelFrameWithTheHud)->Unit(benchmark::kMicrosecond)->Iterations(600);

} // namespace
