#pragma once
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Types.h"

namespace engine::tilemap {
class TileMap;
}

namespace Tamblor::Code::Runtime::Environment {

/// Points the render camera at the level: a square around the tile map's centre, as wide as the longer
/// side of the turned map's bounding box plus the margin, refreshed whenever the level turns, so the
/// whole level stays in view at every angle; the view is letterboxed to 16:9 and the background is
/// stretched over all of it. Does nothing in a run without a render pass.
class LevelCamera final : public engine::Component {
public:
    static constexpr float VIEW_ASPECT = 16.0f / 9.0f;

    /// The world rectangle framed for a map of that size whose centre is at `center`.
    static engine::render::RectF FramedRect(engine::Vec2 center, float mapWidth, float mapHeight, float margin,
                                            float rotationDegrees = 0);

    static void DescribeFields(engine::assets::ComponentType<LevelCamera>& type);

protected:
    void OnFirstFrame() override;
    void OnAfterFrame() override;

private:
    void Refresh();

    engine::tilemap::TileMap* _tilemap = nullptr;
    engine::Handle<engine::Node> _background;
    float _margin = 1.0f;
    float _framedRotation = 0;
    struct { int x = 0, y = 0; } _framedOutput;
};

} // namespace Tamblor::Code::Runtime::Environment
