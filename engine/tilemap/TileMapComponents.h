#pragma once

namespace engine::assets {
class ComponentRegistry;
}

namespace engine::tilemap {

/// Registers TileMap for templates and scenes. It has no content fields: its map data is set by the
/// code that loads the map file.
void RegisterTileMapComponents(assets::ComponentRegistry& registry);

} // namespace engine::tilemap
