/*
 * Connects the drawable components to content: DescribeFields binds content keys to members, and
 * OnCreated turns the sprite names stored there into Sprite values. The lookup goes through the
 * world's RenderSystem, so its sprite source has to be set before components are created.
 */
#include "engine/render/RenderComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileMapRenderer.h"

namespace engine::render {
void SpriteRenderer::OnCreated() {
    // A sprite that is already valid wins over the name, and no lookup is made.
    if (_spriteName.empty() || _sprite.IsValid()) return;
    // Without a render pass (fast headless runs) nothing is drawn, so nothing is missing either.
    const RenderSystem* rs = GetWorld().GetSystem<RenderSystem>();
    if (!rs) return;
    if (const Sprite* found = rs->FindSprite(_spriteName))
        _sprite = *found;
    else
        Log::Warning("SpriteRenderer on '{}': no sprite '{}'", GetNode().Path(), _spriteName);
}

void SpriteRenderer::DescribeFields(assets::ComponentType<SpriteRenderer>& type) {
    // The key "_sprite" fills the name, not the Sprite itself, which OnCreated looks up later.
    type.Field("_sprite", &SpriteRenderer::_spriteName)
        .Field("_sortingOrder", static_cast<int SpriteRenderer::*>(&SpriteRenderer::_sortingOrder))
        .Field("_flipX", &SpriteRenderer::_flipX)
        .Field("_flipY", &SpriteRenderer::_flipY)
        .Field("_fillsBars", static_cast<bool SpriteRenderer::*>(&SpriteRenderer::_fillsBars));
}

void TileMapRenderer::OnCreated() {
    if (_tileNames.empty() || !_tiles.empty()) return;
    // Without a render pass (fast headless runs) nothing is drawn, so nothing is missing either.
    const RenderSystem* rs = GetWorld().GetSystem<RenderSystem>();
    if (!rs) return;
    std::vector<Sprite> tiles;
    for (const std::string& name : _tileNames) {
        const Sprite* found = rs->FindSprite(name);
        if (!found) Log::Warning("TileMapRenderer on '{}': no sprite '{}'", GetNode().Path(), name);
        // An unknown name still takes a slot, so later tiles keep their index: with the second of
        // three names missing, the third stays at index 2.
        tiles.push_back(found ? *found : Sprite{});
    }
    _tiles = std::move(tiles);
}

void TileMapRenderer::DescribeFields(assets::ComponentType<TileMapRenderer>& type) {
    type.Field("_tiles", &TileMapRenderer::_tileNames)
        .Field("_sortingOrder", static_cast<int TileMapRenderer::*>(&TileMapRenderer::_sortingOrder));
}

void RegisterRenderComponents(assets::ComponentRegistry& registry) {
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<TileMapRenderer>("TileMapRenderer");
}

} // namespace engine::render
