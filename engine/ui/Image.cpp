#include "engine/ui/Image.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine::ui {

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

} // namespace engine::ui
