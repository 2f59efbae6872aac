#pragma once
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Types.h"

namespace engine::tilemap {
class TileMap;
}

namespace Tamblor::Code::Runtime::Environment {

/// Points the render camera at the level before its first frame: a square around the tile map's centre,
/// as wide as the map's longer side plus the margin, so the level stays in view in every quarter turn;
/// the view is letterboxed to 16:9 and the background is stretched over all of it. Does nothing in a
/// run without a render pass.
class LevelCamera final : public engine::Component {
public:
    static constexpr float VIEW_ASPECT = 16.0f / 9.0f;

    /// The world rectangle framed for a map of that size whose centre is at `center`.
    static engine::render::RectF FramedRect(engine::Vec2 center, float mapWidth, float mapHeight, float margin);

    static void DescribeFields(engine::assets::ComponentType<LevelCamera>& type);

protected:
    void OnFirstFrame() override;

private:
    engine::tilemap::TileMap* _tilemap = nullptr;
    engine::Handle<engine::Node> _background;
    float _margin = 1.0f;
};

} // namespace Tamblor::Code::Runtime::Environment
