#pragma once
#include "engine/render/TileMapRenderer.h"

#include <cstdint>
#include <vector>

namespace engine::tilemap {
struct TileLayer;
struct Tileset;
} // namespace engine::tilemap

namespace engine::render {

/// The filled cells of a loaded tile layer, for a TileMapRenderer on the TileMap's node: Tiled's row r
/// becomes row -(r + 1) (the map hangs below its node's origin, y up), and a cell's tile is its global
/// tile id minus firstGid, the index into the renderer's tile set. Empty cells and ids below firstGid
/// are left out.
std::vector<TileCell> CellsFromLayer(const tilemap::TileLayer& layer, uint32_t firstGid = 1);
/// The same for a map with several tilesets: each cell's tile is its index in the tileset it comes from
/// (the one with the greatest firstGid not above its id).
std::vector<TileCell> CellsFromLayer(const tilemap::TileLayer& layer, const std::vector<tilemap::Tileset>& tilesets);

} // namespace engine::render
