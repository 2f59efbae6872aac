#include "engine/render/Renderer.h"

#include "engine/render/Sprite.h"

namespace engine::render {

void Renderer::DrawSprite(const Sprite& sprite, const RectF& dest, Color tint, float angleDegrees) {
    if (!sprite.IsValid()) return;
    DrawQuad q;
    q.source = sprite.region;
    q.dest = dest;
    q.tint = tint;
    q.angleDegrees = angleDegrees;
    q.opaque = sprite.opaque;
    Draw(*sprite.texture, q);
}

} // namespace engine::render
