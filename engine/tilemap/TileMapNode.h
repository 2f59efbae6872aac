#pragma once
#include "engine/core/Math.h"
#include "engine/tilemap/TileMapData.h"

#include <memory>
#include <string>

namespace engine {
class Node;
class World;
} // namespace engine

namespace engine::tilemap {

struct TileMapNodeOptions {
    std::string name = "TileMap";
    Node* parent = nullptr;
    /// Where the map's top-left corner sits in the parent.
    Vec3 localPosition{};
    /// Physics layer and surface of the ground.
    int groundLayer = 0;
    float groundFriction = 0.4f;
};

/// A node showing the map: a TileMap component and, when the ground layer has solid cells, a
/// TileMapCollider over its outlines. Objects are left to the caller (their classes name templates).
Node* CreateTileMapNode(World& world, std::shared_ptr<const TileMapData> data, const TileMapNodeOptions& options = {});

/// Gives a node made from a template the map to show: its TileMap gets the data, its TileMapCollider (if
/// any) the ground's outlines and its TileMapRenderer (if any) the ground's cells. Every other tile layer
/// becomes a child drawn just behind the ground with the same tiles; those are not solid.
void FillTileMapNode(World& world, Node& node, std::shared_ptr<const TileMapData> data);

} // namespace engine::tilemap
