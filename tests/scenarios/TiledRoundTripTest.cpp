// A level opened and saved again in the Tiled map editor still plays the same: the shipped solution,
// played on the re-saved map through `--map`, leaves every body where it leaves them on the shipped
// map. Tiled reorders properties, drops ".0" from numbers and rewrites tileset paths on save; the
// loader must not care. Needs Debian's `tiled` (scripts/install-deps.sh); skipped without it.
#include "support/TempFolder.h"
#include "support/GameProcess.h"
#include "support/ShippedLevels.h"

#include "engine/input/InputRecording.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using testing_support::RunCommand;
using testing_support::RunTamblor;

namespace {

bool TiledInstalled() { return RunCommand("command -v tiled").exitCode == 0; }

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// The level's result as the run stored it in its preference folder ("pref1 <size> <hash>" then JSON).
bool StoredAsWon(const fs::path& prefs, const std::string& level) {
    for (const auto& entry : fs::directory_iterator(prefs)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("LevelResults-", 0) != 0 || entry.path().extension() != ".pref") continue;
        std::ifstream in(entry.path());
        std::string header, body;
        std::getline(in, header);
        std::getline(in, body);
        const auto results = nlohmann::json::parse(body, nullptr, false);
        return results.is_object() && results.contains(level) && results[level].value("won", false);
    }
    return false;
}

class TiledRoundTrip : public testing::TestWithParam<std::string> {};

} // namespace

TEST_P(TiledRoundTrip, TheResavedMapPlaysTheSolutionToTheSameBodies) {
    if (!TiledInstalled())
        GTEST_SKIP() << "the Tiled map editor is not installed (Debian package 'tiled'; scripts/install-deps.sh "
                        "installs it): the round trip through Tiled is not checked";
    const std::string level = GetParam();
    const fs::path levels = fs::path(TAMBLOR_CONTENT_DIR) / "levels";
    const fs::path solution = fs::path(TAMBLOR_CONTENT_DIR) / "replays" / (level + ".jsonl");
    std::string error;
    auto recording = engine::input::InputRecordingFormat::Load(solution.string(), error);
    ASSERT_TRUE(recording && !recording->empty()) << error;
    const uint64_t frames = recording->back().frame + 600; // as long as the solution test waits for the win

    // The map and its tilesets are copied into a folder of their own, so Tiled's rewritten tileset
    // paths stay inside the folder of the re-saved map (the loader refuses paths that leave it).
    testing_support::TempFolder folder;
    const fs::path authored = folder.Path() / "authored";
    fs::create_directories(authored);
    fs::copy_file(levels / (level + ".tmj"), authored / (level + ".tmj"));
    for (const auto& entry : fs::directory_iterator(levels))
        if (entry.path().extension() == ".tsj") fs::copy_file(entry.path(), authored / entry.path().filename());
    const fs::path resaved = folder.Path() / (level + ".tmj"); // the file's name is the level it plays as
    auto exported = RunCommand("cd '" + folder.Path().string() + "' && XDG_RUNTIME_DIR='" + folder.Path().string() +
                               "' QT_QPA_PLATFORM=offscreen tiled --export-map json '" +
                               (authored / (level + ".tmj")).string() + "' '" + resaved.string() + "'");
    ASSERT_EQ(exported.exitCode, 0) << exported.output;
    const auto resavedMap = ReadJson(resaved);
    ASSERT_TRUE(resavedMap.is_object() && resavedMap.contains("layers")) << "Tiled wrote no map to " << resaved;

    auto play = [&](const std::string& name, const std::string& source) {
        const fs::path state = folder.Path() / (name + ".state.json");
        auto run = RunTamblor(folder.Path() / ("prefs-" + name),
                              "--headless " + source + " --replay '" + solution.string() + "' --frames " +
                                  std::to_string(frames) + " --state '" + state.string() + "'");
        EXPECT_EQ(run.exitCode, 0) << name << ":\n" << run.output;
        EXPECT_TRUE(StoredAsWon(folder.Path() / ("prefs-" + name), level)) << name << ": " << level << " was not won";
        return ReadJson(state);
    };
    const auto shipped = play("shipped", "--level " + level);
    const auto again = play("resaved", "--map '" + resaved.string() + "'");
    ASSERT_FALSE(shipped.is_discarded());
    ASSERT_FALSE(again.is_discarded());
    EXPECT_EQ(shipped["scene"], level);
    EXPECT_EQ(again["scene"], level);
    ASSERT_FALSE(shipped["bodies"].empty());
    ASSERT_EQ(shipped["bodies"].size(), again["bodies"].size());
    for (size_t i = 0; i < shipped["bodies"].size(); ++i)
        EXPECT_EQ(shipped["bodies"][i], again["bodies"][i]) << "body " << i << " of " << level;
}

INSTANTIATE_TEST_SUITE_P(Shipped, TiledRoundTrip, testing::ValuesIn(testing_support::LevelsWithSolutions()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TiledRoundTrip);
