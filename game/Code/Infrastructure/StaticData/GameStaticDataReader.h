#pragma once
#include "Code/Infrastructure/StaticData/GameStaticData.h"

#include "engine/assets/DataErrors.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tamblor::Code::Infrastructure::StaticData {

/// Reads the static data asset from its JSON form:
///   {"_windows": [{"ID": "Win", "Window": "Windows/Win"}, ...],
///    "_tutorialWindows": [{"sceneID": "Level01", "Window": "Windows/Tutorial01"}, ...],
///    "_playerStaticData": {...}, "_enemyStaticData": {...}, "_mapRotatorStaticData": {...},
///    "_balanceStaticData": {...}, "_maxConcreteLumpCount": 50}
/// Record members are named like the fields; enumerations are written by member name. Anything that
/// cannot be used is reported in `errors` with the file and the field and keeps its default; a list entry
/// that cannot be used is left out.
class GameStaticDataReader {
public:
    static constexpr std::size_t MAX_BYTES = 1u << 20;
    static constexpr int MAX_DEPTH = 16;

    static GameStaticData Read(std::string_view text, const std::string& file, engine::assets::DataErrors& errors);
};

} // namespace Tamblor::Code::Infrastructure::StaticData
