// Boot to the first interactive frame of Level01, and a level reload: the work only, without the
// loading screen's authored fade and hold (those frames are run, but not counted).
#include "../tests/support/GameHarness.h"

#include "Code/Infrastructure/StateMachine/States/GameLoopState.h"
#include "Code/Infrastructure/StateMachine/States/LoadLevelState.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
using testing_support::GameHarness;
namespace States = Tamblor::Code::Infrastructure::StateMachine::States;

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

/// Runs frames until the level is being played; returns the time of the frame that loaded and set it up.
double FrameThatLoads(GameHarness& game) {
    for (int i = 0; i < 2000; ++i) {
        const auto start = Clock::now();
        game.Frame();
        if (game.InState<States::GameLoopState>()) return Seconds(start);
    }
    return 0;
}

void BM_BootToFirstInteractiveFrame(benchmark::State& state) {
    for (auto _ : state) {
        GameHarness game;
        auto start = Clock::now();
        game.Start();
        game.Frame(); // the boot state runs here
        double work = Seconds(start);
        work += FrameThatLoads(game);
        state.SetIterationTime(work);
    }
}
BENCHMARK(BM_BootToFirstInteractiveFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LevelReload(benchmark::State& state) {
    GameHarness game;
    game.Start();
    game.Frame();
    FrameThatLoads(game);
    for (auto _ : state) {
        auto start = Clock::now();
        game.Resolve<Tamblor::Code::Infrastructure::StateMachine::IGameStateMachine>().Enter<States::LoadLevelState>();
        double work = Seconds(start);
        work += FrameThatLoads(game);
        state.SetIterationTime(work);
    }
}
BENCHMARK(BM_LevelReload)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
