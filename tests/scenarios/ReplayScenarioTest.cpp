// A recording made by turning the level with the keys plays back to the same place every time.
#include "support/TempFolder.h"
#include "support/GameProcess.h"

#include <SDL_keyboard.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>

using testing_support::RunTamblor;

namespace {

// Holds the right arrow from frame `from` for `frames` frames: the level turns clockwise meanwhile.
std::string HoldRight(uint64_t from, uint64_t frames) {
    auto line = [](uint64_t frame, const char* type) {
        return nlohmann::json{
            {"frame", frame}, {"type", type}, {"scancode", SDL_SCANCODE_RIGHT}, {"key", SDLK_RIGHT}, {"repeat", false}}
            .dump();
    };
    return line(from, "keydown") + "\n" + line(from + frames, "keyup") + "\n";
}

nlohmann::json ReadState(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

std::vector<std::pair<std::string, float>> CrateXs(const nlohmann::json& state) {
    std::vector<std::pair<std::string, float>> out;
    for (auto& body : state["bodies"])
        if (body["path"].get<std::string>().find("Crate") != std::string::npos)
            out.emplace_back(body["path"].get<std::string>(), body["x"].get<float>());
    return out;
}

} // namespace

TEST(ReplayScenario, TurningTheLevelWithTheKeysReplaysToTheSameCratePositions) {
    testing_support::TempFolder folder;
    const auto recording = folder.Path() / "turn.jsonl";
    // After the loading screen has gone (about 5.6 s), hold right for two seconds.
    std::ofstream(recording) << HoldRight(400, 120);

    std::vector<nlohmann::json> runs;
    for (int i = 0; i < 2; ++i) {
        const auto prefs = folder.Path() / ("prefs" + std::to_string(i));
        const auto state = folder.Path() / ("state" + std::to_string(i) + ".json");
        auto run = RunTamblor(prefs, "--headless --level Level01 --replay '" + recording.string() +
                                         "' --frames 900 --state '" + state.string() + "'");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        runs.push_back(ReadState(state));
        ASSERT_FALSE(runs.back().is_discarded());
    }
    EXPECT_EQ(runs[0]["scene"], "Level01");
    ASSERT_FALSE(CrateXs(runs[0]).empty());
    EXPECT_EQ(runs[0]["bodies"], runs[1]["bodies"]) << "the same input gives the same level, to the last digit";

    // Without the key presses the crates stay where the level dropped them: the recording did turn it.
    const auto still = folder.Path() / "still.json";
    auto run = RunTamblor(folder.Path() / "prefs-still",
                          "--headless --level Level01 --frames 900 --state '" + still.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(CrateXs(ReadState(still)), CrateXs(runs[0]));
}

TEST(ReplayScenario, ABrokenRecordingIsRefusedWithItsLineNamed) {
    testing_support::TempFolder folder;
    const auto recording = folder.Path() / "bad.jsonl";
    std::ofstream(recording) << HoldRight(10, 5) << "{\"frame\": 30, \"type\": \"teleport\"}\n";
    auto run = RunTamblor(folder.Path() / "prefs", "--headless --replay '" + recording.string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("bad.jsonl:3: type: unknown event type 'teleport'"), std::string::npos) << run.output;
}
