#pragma once
#include "engine/render/TileMapRenderer.h"

#include <cstdint>
#include <vector>

namespace engine::tilemap {
struct TileLayer;
}

namespace engine::render {

/// The filled cells of a loaded tile layer, for a TileMapRenderer on the TileMap's node: Tiled's row r
/// becomes row -(r + 1) (the map hangs below its node's origin, y up), and a cell's tile is its global
/// tile id minus firstGid, the index into the renderer's tile set. Empty cells and ids below firstGid
/// are left out.
std::vector<TileCell> CellsFromLayer(const tilemap::TileLayer& layer, uint32_t firstGid = 1);

} // namespace engine::render
