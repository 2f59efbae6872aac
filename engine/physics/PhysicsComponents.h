#pragma once

namespace engine::assets {
class ComponentRegistry;
}

namespace engine::physics {

/// Registers Rigidbody2D and the shape colliders under their type names, with the fields content may
/// set: "_type" (Dynamic, Kinematic, Static), "_constraints" (bits: 1 freeze x, 2 freeze y,
/// 4 freeze rotation), "_gravityScale", "_linearDamping", "_angularDamping", "_bullet"; on every
/// collider "_offset", "_density", "_friction", "_restitution", "_isTrigger", "_layer"; and "_radius",
/// "_size", "_direction" (Vertical, Horizontal), "_points" by shape; TileMapCollider (outlines set by code). Values are
/// checked when the body is built, and bad ones are logged with the node's path.
void RegisterPhysicsComponents(assets::ComponentRegistry& registry);

} // namespace engine::physics
