// Cost of one analytics event: through the game's handler and module (base parameters, provider map,
// log line) into the in-memory reporter, and the device reporter's JSON line with its flush.
#include "../tests/support/GameHarness.h"

#include "Code/Infrastructure/Services/Analytics/IAnalyticsEventHandler.h"

#include "engine/platform/JsonLinesAnalyticsReporter.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using testing_support::GameHarness;
namespace Analytics = Tamblor::Code::Infrastructure::Services::Analytics;
namespace GameProcess = Tamblor::Code::Runtime::Systems::GameProcess;

// The harness is started and run for one frame before timing, so start-up is not part of the
// result. Building the event is, since it happens inside the loop.
void BM_LevelCompletedThroughTheGame(benchmark::State& state) {
    GameHarness game;
    game.Start();
    game.Frame();
    auto& handler = game.Resolve<Analytics::IAnalyticsEventHandler>();
    const auto level = spdlog::get_level();
    spdlog::set_level(spdlog::level::warn); // the console would be measured, not the game
    for (auto _ : state) {
        handler.Handle(GameProcess::LevelCompletedEvent("1:30", 2, 3, 4, 5), false);
        // Keeps the in-memory list from growing with the iteration count; the occasional clear is
        // spread over more than 4096 events.
        if (game.Analytics().Events().size() > 4096) game.Analytics().Clear();
    }
    // The log level is global to the process, so it is put back for the benchmarks that follow.
    spdlog::set_level(level);
}
BENCHMARK(BM_LevelCompletedThroughTheGame);

// The parameters are built once, outside the loop, so only the reporting is timed. The file is
// removed first because the library may call this function several times, and the size taken at
// the end should cover this call's events alone.
void BM_JsonLineWrittenAndFlushed(benchmark::State& state) {
    const auto file = std::filesystem::temp_directory_path() / "tamblor_bench_analytics.jsonl";
    std::filesystem::remove(file);
    engine::platform::SystemUtcClock clock;
    engine::platform::AnalyticsReporter::Parameters parameters = {{"execution_time", "1:30"},
                                                                  {"stars_collected", "2"},
                                                                  {"session_number", "5"},
                                                                  {"battle_number", "3"},
                                                                  {"level", "4"},
                                                                  {"used_skip", "False"},
                                                                  {"ProfileID", "5e9de674-afe8-499b-8c12-637f9f2ced6d"},
                                                                  {"Date", "13:02 23 December, 2026"},
                                                                  {"SessionNumber", "5"},
                                                                  {"Level", "4"},
                                                                  {"SceneName", "Level04"}};
    {
        // The inner block destroys the reporter before the file is removed, as some platforms
        // refuse to delete an open file.
        engine::platform::JsonLinesAnalyticsReporter reporter(file, clock);
        for (auto _ : state) reporter.ReportEvent("level_completed", parameters);
        // Read while the reporter is still open, so the figure depends on each line having been
        // flushed.
        state.counters["bytes/event"] =
            static_cast<double>(std::filesystem::file_size(file)) / static_cast<double>(state.iterations());
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_JsonLineWrittenAndFlushed);

} // namespace
