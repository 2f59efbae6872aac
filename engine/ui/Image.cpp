/*
 * Resolves a named sprite once at creation, then draws it, or a plain filled rectangle, in the
 * quad and colour that the base class works out. The same quad and colour decide whether the image
 * covers the whole output.
 */
#include "engine/ui/Image.h"

#include "engine/render/Renderer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Image::OnCreated() {
    // A sprite already assigned in code wins over the name.
    if (spriteName.empty() || sprite.IsValid()) return;
    const UiSystem* ui = GetWorld().GetSystem<UiSystem>();
    if (const render::Sprite* found = ui ? ui->FindSprite(spriteName) : nullptr)
        sprite = *found;
    else
        Log::Warning("Image on '{}': no sprite '{}'; drawn as a plain rectangle", GetNode().Path(), spriteName);
}

void Image::Draw(render::Renderer& renderer, const Canvas& canvas, float alpha) const {
    render::RectF dest;
    float angle = 0;
    if (!ScreenQuad(canvas, dest, angle)) return;
    render::Color c = FinalColor(alpha);
    if (c.a == 0) return;
    if (sprite.IsValid()) {
        render::DrawQuad q;
        q.source = sprite.region;
        q.dest = dest;
        q.angleDegrees = angle;
        q.tint = c;
        renderer.Draw(*sprite.texture, q);
    } else {
        renderer.FillRect(dest, c);
    }
}

// Answers true only when coverage is certain, since a wrong true would hide what lies behind.
// Without a sprite, the colour's alpha alone decides opacity.
bool Image::HidesOutput(const Canvas& canvas, float alpha, const render::RectF& output) const {
    if (sprite.IsValid() && !sprite.opaque) return false;
    if (FinalColor(alpha).a != 255) return false;
    render::RectF dest;
    float angle = 0;
    // The box describes the quad before rotation, so it proves coverage only at angle zero.
    if (!ScreenQuad(canvas, dest, angle) || angle != 0) return false;
    return dest.x <= output.x && dest.y <= output.y && dest.x + dest.w >= output.x + output.w &&
           dest.y + dest.h >= output.y + output.h;
}

} // namespace engine::ui
