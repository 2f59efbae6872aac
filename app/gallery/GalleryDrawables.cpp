/*
 * Draws the gallery's markers and texts in screen coordinates. Shapes and labels are placed by
 * passing their node's world position through the camera, while the caption uses just the viewport
 * and so ignores where its node is.
 */
#include "gallery/GalleryDrawables.h"

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

using namespace engine;
using namespace engine::render;

void GalleryShape::Draw(Renderer& renderer, const Camera& camera) const {
    const Node& node = GetNode();
    // Listed in order around the square, so joining each corner to (i + 1) % 4 closes the outline.
    const Vec2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (int i = 0; i < 4; ++i)
        renderer.DrawLine(camera.WorldToScreen(node.TransformPoint(corners[i])),
                          camera.WorldToScreen(node.TransformPoint(corners[(i + 1) % 4])), _color);
    const Vec2 centre = camera.WorldToScreen(node.Position().XY());
    // The dot is 6 screen units wide at any zoom or node scale.
    renderer.FillRect({centre.x - 3, centre.y - 3, 6, 6}, _color);
}

void GalleryCaption::Draw(Renderer& renderer, const Camera& camera) const {
    const RectF view = camera.Viewport();
    // Text scales with the view: a height of 1080 gives a title of 45 and a description of 27.
    const float size = view.h / 24.0f;
    renderer.DrawText(_title, size, {view.x + view.w / 2, view.y + size * 0.5f}, Color::Black(), TextAlign::Center);
    renderer.DrawText(_description, size * 0.6f, {view.x + view.w / 2, view.y + size * 1.8f}, Color::Black(),
                      TextAlign::Center);
}

void GalleryLabel::Draw(Renderer& renderer, const Camera& camera) const {
    const Vec2 at = camera.WorldToScreen(GetNode().Position().XY());
    // Only the node's position is used, so its rotation and scale do not affect the text.
    renderer.DrawText(_text, _worldHeight * camera.PixelsPerUnit(), at, Color::Black(), TextAlign::Center);
}
