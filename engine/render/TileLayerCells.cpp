/*
 * Flattens a tile layer into a list of its filled cells, row by row. Both public functions share
 * one loop and differ only in how they find the first id of a cell's tileset.
 */
#include "engine/render/TileLayerCells.h"

#include "engine/tilemap/TileMapData.h"

#include <algorithm>
#include <optional>

namespace engine::render {

namespace {

// `firstGidOf` gives the first id of the tileset a cell's id belongs to, or nothing to leave the cell out.
template <class FirstGid> std::vector<TileCell> Cells(const tilemap::TileLayer& layer, FirstGid firstGidOf) {
    std::vector<TileCell> cells;
    // A layer with fewer tiles than its size promises gives no cells; widening before the
    // multiplication keeps large sizes from overflowing int.
    if (layer.width <= 0 || layer.height <= 0 ||
        layer.tiles.size() < static_cast<size_t>(layer.width) * static_cast<size_t>(layer.height))
        return cells;
    for (int row = 0; row < layer.height; ++row)
        for (int column = 0; column < layer.width; ++column) {
            const uint32_t gid = layer.At(column, row);
            if (gid == 0) continue;
            const std::optional<uint32_t> first = firstGidOf(gid);
            if (!first) continue;
            // With first id 1, id 5 in row 0 becomes tile 4 in row -1.
            cells.push_back({column, -(row + 1), static_cast<int>(gid - *first)});
        }
    return cells;
}

} // namespace

std::vector<TileCell> CellsFromLayer(const tilemap::TileLayer& layer, uint32_t firstGid) {
    return Cells(layer, [firstGid](uint32_t gid) { return gid < firstGid ? std::nullopt : std::optional(firstGid); });
}

std::vector<TileCell> CellsFromLayer(const tilemap::TileLayer& layer, const std::vector<tilemap::Tileset>& tilesets) {
    return Cells(layer, [&tilesets](uint32_t gid) -> std::optional<uint32_t> {
        uint32_t first = 1;
        // Tilesets may come in any order: with first ids 101 and 1, id 105 picks 101 and becomes
        // tile 4.
        for (const auto& ts : tilesets)
            if (ts.firstGid <= gid) first = std::max(first, ts.firstGid);
        return first;
    });
}

} // namespace engine::render
