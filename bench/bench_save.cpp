// Cost of keeping the progress record: its JSON text both ways, and one whole save on the device's
// store (write, sync, rename, kept backup), which the wallet pays on every change.
#include "Code/Extensions/Utils.h"
#include "Code/Infrastructure/Services/SaveLoadService/PlayerProgress.h"
#include "Code/Infrastructure/Services/SaveLoadService/PersistentProgressService.h"
#include "Code/Infrastructure/Services/SaveLoadService/SaveLoadService.h"

#include "engine/platform/FilePreferenceStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

using namespace Tamblor::Code::Infrastructure::Services::SaveLoadService;
using Tamblor::Code::Extensions::Utils;

namespace {

// Builds the one record that all three benchmarks start from, so their text and save costs
// describe the same content. It is filled through the record's own setters, apart from the volume,
// which is assigned directly.
PlayerProgress BusyRecord() {
    PlayerProgress p;
    p.PlayerSettings.musicVolume = 0.35f;
    p.LevelProgress.SetLevel(14);
    p.LevelProgress.SaveLevel(15);
    p.LevelProgress.SetCoinsAmount(1234);
    p.LevelProgress.UpdateCumulativeMinute(987);
    return p;
}

void BM_ProgressToJson(benchmark::State& state) {
    const PlayerProgress p = BusyRecord();
    for (auto _ : state) benchmark::DoNotOptimize(Utils::ToJson(p));
}
BENCHMARK(BM_ProgressToJson);

void BM_ProgressFromJson(benchmark::State& state) {
    // The text is made once, before the loop, so only parsing is timed.
    const std::string text = Utils::ToJson(BusyRecord());
    for (auto _ : state) benchmark::DoNotOptimize(Utils::ToDeserialized<PlayerProgress>(text));
}
BENCHMARK(BM_ProgressFromJson);

void BM_SaveProgressToFileStore(benchmark::State& state) {
    // A random suffix keeps runs from sharing a folder and meeting each other's files.
    const auto folder =
        std::filesystem::temp_directory_path() / ("tamblor-bench-" + std::to_string(std::random_device{}()));
    {
        // The inner block destroys the store before its folder is removed.
        engine::platform::FilePreferenceStore store(folder);
        PersistentProgressService progress;
        SaveLoadService saveLoad(progress, store);
        progress.SetProgress(BusyRecord());
        for (auto _ : state) {
            // Asks for one more coin than the record holds before each save, so a pass does not
            // simply repeat the previous one.
            progress.Progress()->LevelProgress.SetCoinsAmount(progress.Progress()->LevelProgress.CoinsCollected() + 1);
            saveLoad.SaveProgress();
        }
    }
    // With an error code, a failed clean-up is ignored instead of throwing.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_SaveProgressToFileStore)->Unit(benchmark::kMicrosecond);

} // namespace
