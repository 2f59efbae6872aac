/*
 * Derives the level list from the replay files on disk, so adding a recording adds its level.
 */
#pragma once
// The numbered levels that ship a recorded solution (content/replays/LevelNN.jsonl), in order.
#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace testing_support {

inline std::vector<std::string> LevelsWithSolutions() {
    std::vector<std::string> levels;
    // Matched against the whole stem: "Level07" passes, "Level7" and "Level007" don't.
    const std::regex name("Level[0-9][0-9]");
    for (const auto& entry : std::filesystem::directory_iterator(TAMBLOR_CONTENT_DIR "/replays")) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() == ".jsonl" && std::regex_match(stem, name)) levels.push_back(stem);
    }
    // Directory order is unspecified; with two fixed digits, text order is number order.
    std::sort(levels.begin(), levels.end());
    return levels;
}

} // namespace testing_support
