/*
 * Converts between map cells and world positions through the transform of the node that carries
 * the component, so a moved or turned map still answers correctly.
 */
#include "engine/tilemap/TileMap.h"

namespace engine::tilemap {

Vec3 TileMap::CellToWorld(CellPos cell) const {
    const Node& node = GetNode();
    return Vec3(node.TransformPoint(TileMapData::CellToLocal(cell)), node.Position().z);
}

CellPos TileMap::WorldToCell(Vec2 world) const {
    return TileMapData::LocalToCell(GetNode().InverseTransformPoint(world));
}

Vec2 TileMap::CellCenterWorld(CellPos cell) const {
    return GetNode().TransformPoint(TileMapData::CellToLocal(cell) + Vec2{0.5f, 0.5f});
}

} // namespace engine::tilemap
