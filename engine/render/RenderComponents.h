#pragma once

namespace engine::assets {
class ComponentRegistry;
}

namespace engine::render {

/// Registers the world drawables for templates and scenes, with their content fields:
///   SpriteRenderer: "_sprite" (a sprite name), "_sortingOrder", "_flipX", "_flipY"
///   TileMapRenderer: "_tiles" (sprite names, tile i = name i), "_sortingOrder"
/// Named sprites are looked up through the RenderSystem's sprite source when the component is created;
/// a name the source does not know is logged with the node's path and draws nothing.
void RegisterRenderComponents(assets::ComponentRegistry& registry);

} // namespace engine::render
