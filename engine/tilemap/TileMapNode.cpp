#include "engine/tilemap/TileMapNode.h"

#include "engine/core/World.h"
#include "engine/physics/TileMapCollider.h"
#include "engine/tilemap/TileMap.h"

namespace engine::tilemap {

Node* CreateTileMapNode(World& world, std::shared_ptr<const TileMapData> data, const TileMapNodeOptions& options) {
    CreationBatch batch(world);
    Node* node = world.CreateNode(options.name, options.parent);
    node->SetLocalPosition(options.localPosition);
    auto outlines = data ? data->GroundOutlines() : std::vector<std::vector<Vec2>>{};
    node->AddComponent<TileMap>(std::move(data));
    if (!outlines.empty()) {
        auto* ground = node->AddComponent<physics::TileMapCollider>(std::move(outlines));
        ground->SetLayer(options.groundLayer);
        ground->SetFriction(options.groundFriction);
    }
    return node;
}

} // namespace engine::tilemap
