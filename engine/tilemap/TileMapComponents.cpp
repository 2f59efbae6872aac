/*
 * Enters the map component under its name in the component registry the caller passes.
 */
#include "engine/tilemap/TileMapComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/tilemap/TileMap.h"

namespace engine::tilemap {

void RegisterTileMapComponents(assets::ComponentRegistry& registry) { registry.Register<TileMap>("TileMap"); }

} // namespace engine::tilemap
