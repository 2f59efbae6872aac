#include "engine/render/TileLayerCells.h"

#include "engine/tilemap/TileMapData.h"

namespace engine::render {

std::vector<TileCell> CellsFromLayer(const tilemap::TileLayer& layer, uint32_t firstGid) {
    std::vector<TileCell> cells;
    if (layer.width <= 0 || layer.height <= 0 ||
        layer.tiles.size() < static_cast<size_t>(layer.width) * static_cast<size_t>(layer.height))
        return cells;
    for (int row = 0; row < layer.height; ++row)
        for (int column = 0; column < layer.width; ++column) {
            uint32_t gid = layer.At(column, row);
            if (gid == 0 || gid < firstGid) continue;
            cells.push_back({column, -(row + 1), static_cast<int>(gid - firstGid)});
        }
    return cells;
}

} // namespace engine::render
