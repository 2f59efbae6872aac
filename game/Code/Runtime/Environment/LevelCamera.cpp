/*
 * Fits the render camera to the tile map and stretches the backdrop over the whole output. Refresh
 * does the work and is reached from the first frame, from a settings change, and from OnAfterFrame
 * when the map's rotation or the output size differs from what Refresh last stored. It takes its
 * square from FramedRect, which follows the angle, or from StillRect, which ignores it.
 */
#include "Code/Runtime/Environment/LevelCamera.h"

#include "Code/Infrastructure/Services/Accessibility/IAccessibilityService.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tilemap/TileMap.h"

#include <algorithm>
#include <cmath>

namespace Tamblor::Code::Runtime::Environment {

void LevelCamera::DescribeFields(engine::assets::ComponentType<LevelCamera>& type) {
    type.Field("_tilemap", &LevelCamera::_tilemap)
        .Field("_background", &LevelCamera::_background)
        .Field("_margin", &LevelCamera::_margin);
}

engine::render::RectF LevelCamera::FramedRect(engine::Vec2 center, float mapWidth, float mapHeight, float margin,
                                              float rotationDegrees) {
    // The turned map's bounding box: in a quarter turn it is the map itself, in between a little more.
    const float r = rotationDegrees * engine::DEG2RAD;
    // Absolute values, because the box is equally large whichever way the map leans. A 20 by 10
    // map at 90 degrees gives c = 0 and s = 1, so a 10 by 20 box; at 45 degrees both sides come to
    // about 21.2.
    const float c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
    const float turnedWidth = mapWidth * c + mapHeight * s;
    const float turnedHeight = mapWidth * s + mapHeight * c;
    // The floor of 1 keeps an empty map from giving a zero-sized view, and a negative margin
    // counts as 0. The margin is added on both sides: 20 with a margin of 1 becomes 22.
    const float side = std::max({turnedWidth, turnedHeight, 1.0f}) + 2 * std::max(margin, 0.0f);
    return {center.x - side / 2, center.y - side / 2, side, side};
}

engine::render::RectF LevelCamera::StillRect(engine::Vec2 center, float mapWidth, float mapHeight, float margin) {
    // A turned box is at most as long as the map's diagonal, so this square holds each angle. For
    // 20 by 10 the diagonal is about 22.4, and a margin of 1 makes it 24.4.
    const float side = std::max(std::hypot(mapWidth, mapHeight), 1.0f) + 2 * std::max(margin, 0.0f);
    return {center.x - side / 2, center.y - side / 2, side, side};
}

// Without the service the camera follows the turn as usual.
bool LevelCamera::ReducedMotion() const { return _accessibility && _accessibility->Settings().reducedMotion; }

void LevelCamera::OnDestroyed() {
    // The subscription holds a pointer to this component, so it has to end with it.
    if (_accessibility) _accessibility->OnChanged.Unsubscribe(this, &LevelCamera::OnSettingsChanged);
}

void LevelCamera::OnFirstFrame() {
    // The switch may change while the level plays (the settings window).
    if (_accessibility) _accessibility->OnChanged.Subscribe(this, &LevelCamera::OnSettingsChanged);
    // Sounds of the level are panned from where the camera looks.
    if (auto* audio = GetWorld().GetSystem<engine::audio::AudioSystem>()) audio->SetListener(&GetNode());
    Refresh();
}

void LevelCamera::OnAfterFrame() {
    // Follow the turning level, so its corners never leave the screen.
    // A resized window needs the backdrop stretched again.
    auto* render = GetWorld().GetSystem<engine::render::RenderSystem>();
    const bool resized = render && (render->GetRenderer().OutputWidth() != _framedOutput.x ||
                                    render->GetRenderer().OutputHeight() != _framedOutput.y);
    if (_tilemap && (_tilemap->GetNode().Rotation() != _framedRotation || resized)) Refresh();
}

void LevelCamera::Refresh() {
    auto* render = GetWorld().GetSystem<engine::render::RenderSystem>();
    // Leaving before the framed values are stored keeps a pending change visible to OnAfterFrame,
    // which then tries again next frame.
    if (!render || !_tilemap || !_tilemap->Data()) return;
    const auto bounds = _tilemap->GetCellBounds();
    // Sizes are counted in cells and used as world units, so the framing takes one cell as one
    // unit.
    const float width = static_cast<float>(bounds.xMax - bounds.xMin);
    const float height = static_cast<float>(bounds.yMax - bounds.yMin);
    const engine::Vec2 center = _tilemap->LocalToWorld({bounds.xMin + width / 2, bounds.yMin + height / 2});
    GetNode().SetPosition({center.x, center.y, GetNode().Position().z});

    engine::render::Camera& camera = render->GetCamera();
    camera.SetAspect(VIEW_ASPECT);
    _framedOutput = {render->GetRenderer().OutputWidth(), render->GetRenderer().OutputHeight()};
    camera.SetOutputSize(_framedOutput.x, _framedOutput.y);
    // Stored with reduced motion too, or OnAfterFrame would see a difference and refresh every
    // frame once the level had turned.
    _framedRotation = _tilemap->GetNode().Rotation();
    camera.Frame(ReducedMotion() ? StillRect(center, width, height, _margin)
                                 : FramedRect(center, width, height, _margin, _framedRotation));

    engine::Node* background = _background.Get();
    auto* sprite = background ? background->GetComponent<engine::render::SpriteRenderer>() : nullptr;
    // The camera is framed by now, so a missing backdrop only skips the stretching.
    if (!sprite || !sprite->GetSprite().IsValid()) return;
    // The backdrop covers the bars around the 16:9 view too, so a wider screen shows sky, not black.
    sprite->SetFillsBars(true);
    const engine::render::RectF view = camera.OutputWorldRect();
    const engine::Vec2 size = sprite->GetSprite().WorldSize();
    // The larger ratio covers both axes without distorting the picture, and the surplus hangs over
    // the edge. A 32 by 18 view and a 16 by 12 sprite give 2 and 1.5, so the sprite grows to 32 by
    // 24.
    const float scale = std::max(view.w / size.x, view.h / size.y);
    background->SetPosition({view.x + view.w / 2, view.y + view.h / 2, background->Position().z});
    background->SetLocalScale({scale, scale, 1});
}

} // namespace Tamblor::Code::Runtime::Environment
