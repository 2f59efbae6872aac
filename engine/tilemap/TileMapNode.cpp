/*
 * Builds or fills the node that stands for a tile map. One path makes a new node holding the map
 * data and, when there are outlines, a collider. The other hands the data to components a node
 * already has and adds a child node for each remaining tile layer. Both take the collider's shape
 * from the ground layer alone.
 */
#include "engine/tilemap/TileMapNode.h"

#include "engine/core/World.h"
#include "engine/physics/TileMapCollider.h"
#include "engine/render/TileLayerCells.h"
#include "engine/render/TileMapRenderer.h"
#include "engine/tilemap/TileMap.h"

#include <algorithm>

namespace engine::tilemap {

Node* CreateTileMapNode(World& world, std::shared_ptr<const TileMapData> data, const TileMapNodeOptions& options) {
    CreationBatch batch(world);
    Node* node = world.CreateNode(options.name, options.parent);
    node->SetLocalPosition(options.localPosition);
    // Must come before the move below, which leaves data null. Null data gives no outlines and so
    // no collider.
    auto outlines = data ? data->GroundOutlines() : std::vector<std::vector<Vec2>>{};
    node->AddComponent<TileMap>(std::move(data));
    if (!outlines.empty()) {
        auto* ground = node->AddComponent<physics::TileMapCollider>(std::move(outlines));
        ground->SetLayer(options.groundLayer);
        ground->SetFriction(options.groundFriction);
    }
    return node;
}

void FillTileMapNode(World& world, Node& node, std::shared_ptr<const TileMapData> data) {
    if (!data) return;
    if (auto* map = node.GetComponent<TileMap>()) map->SetData(data);
    if (auto* collider = node.GetComponent<physics::TileMapCollider>()) collider->SetOutlines(data->GroundOutlines());
    auto* renderer = node.GetComponent<render::TileMapRenderer>();
    if (!renderer) return;
    renderer->SetCells(render::CellsFromLayer(data->Ground(), data->Tilesets()));
    for (const auto& layer : data->TileLayers()) {
        // Compared by address: Ground() refers into the very vector being walked, so another layer
        // with the same name is still drawn.
        if (&layer == &data->Ground()) continue;
        std::string name = layer.name;
        std::replace(name.begin(), name.end(), '/', '_');
        Node* decor = world.CreateNode(name.empty() ? "TileLayer" : name, &node);
        auto* drawn = decor->AddComponent<render::TileMapRenderer>();
        drawn->SetTileNames(renderer->TileNames());
        drawn->SetSortingOrder(renderer->SortingOrder() - 1);
        drawn->SetCells(render::CellsFromLayer(layer, data->Tilesets()));
    }
}

} // namespace engine::tilemap
