#pragma once
// Test rooms drawn as text: '#' is a solid ground tile, anything else is air. Row 0 is the top.
#include "LevelFixture.h"

#include <string>
#include <vector>

namespace leveltest {

inline json AsciiRoom(const std::vector<std::string>& rows,
                      std::vector<std::pair<std::string, json>> objectLayers = {}) {
    const int height = static_cast<int>(rows.size());
    const int width = height ? static_cast<int>(rows.front().size()) : 0;
    json map = Map(width, height, std::move(objectLayers));
    json data = json::array();
    for (const std::string& row : rows)
        for (int c = 0; c < width; ++c)
            data.push_back(c < static_cast<int>(row.size()) && row[static_cast<size_t>(c)] == '#' ? 1 : 0);
    map["layers"][0]["data"] = data;
    return map;
}

/// World position of the centre of tile (column, row) in a room of that size hung centred on the level.
inline engine::Vec2 TileCentre(int width, int height, int column, int row) {
    return {static_cast<float>(column) + 0.5f - static_cast<float>(width) / 2,
            static_cast<float>(height) / 2 - static_cast<float>(row) - 0.5f};
}

} // namespace leveltest
