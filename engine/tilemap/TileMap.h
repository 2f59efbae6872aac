#pragma once
#include "engine/core/Component.h"
#include "engine/tilemap/TileMapData.h"

#include <memory>

namespace engine::tilemap {

/// A loaded map placed in the world: the node's origin is the map's top-left corner and one tile is
/// one unit along the node's axes.
class TileMap final : public Component {
public:
    TileMap() = default;
    explicit TileMap(std::shared_ptr<const TileMapData> data) : _data(std::move(data)) {}

    const TileMapData* Data() const { return _data.get(); }
    void SetData(std::shared_ptr<const TileMapData> data) { _data = std::move(data); }

    /// Every cell of the map; empty bounds before data is set.
    CellBounds GetCellBounds() const { return _data ? _data->GetCellBounds() : CellBounds{}; }
    /// World position of the cell's origin corner, with the node's z.
    Vec3 CellToWorld(CellPos cell) const;
    CellPos WorldToCell(Vec2 world) const;
    /// Cell centre in world space.
    Vec2 CellCenterWorld(CellPos cell) const;
    /// A point in map units (as MapObject positions are given) in world space.
    Vec2 LocalToWorld(Vec2 local) const { return GetNode().TransformPoint(local); }

private:
    std::shared_ptr<const TileMapData> _data;
};

} // namespace engine::tilemap
