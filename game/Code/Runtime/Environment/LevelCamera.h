#pragma once
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Injectable.h"
#include "engine/render/Types.h"

namespace engine::tilemap {
class TileMap;
}
namespace Tamblor::Code::Infrastructure::Services::Accessibility {
class IAccessibilityService;
struct AccessibilitySettings;
} // namespace Tamblor::Code::Infrastructure::Services::Accessibility

namespace Tamblor::Code::Runtime::Environment {

/// Points the render camera at the level: a square around the tile map's centre, as wide as the longer
/// side of the turned map's bounding box plus the margin, refreshed whenever the level turns, so the
/// whole level stays in view at every angle; the view is letterboxed to 16:9 and the background is
/// stretched over all of it. With reduced motion it holds one framing that fits the map at every angle
/// instead. Does nothing in a run without a render pass.
class LevelCamera final : public engine::Component, public engine::di::Injectable<LevelCamera> {
public:
    void Construct(Infrastructure::Services::Accessibility::IAccessibilityService& accessibility) {
        _accessibility = &accessibility;
    }

    static constexpr float VIEW_ASPECT = 16.0f / 9.0f;

    /// The world rectangle framed for a map of that size whose centre is at `center`.
    static engine::render::RectF FramedRect(engine::Vec2 center, float mapWidth, float mapHeight, float margin,
                                            float rotationDegrees = 0);
    /// The one framing that holds the map at any angle: a square as wide as its diagonal plus the margin.
    static engine::render::RectF StillRect(engine::Vec2 center, float mapWidth, float mapHeight, float margin);

    static void DescribeFields(engine::assets::ComponentType<LevelCamera>& type);

protected:
    void OnFirstFrame() override;
    void OnAfterFrame() override;
    void OnDestroyed() override;

private:
    void Refresh();
    void OnSettingsChanged(const Infrastructure::Services::Accessibility::AccessibilitySettings&) { Refresh(); }
    bool ReducedMotion() const;

    engine::tilemap::TileMap* _tilemap = nullptr;
    engine::Handle<engine::Node> _background;
    float _margin = 1.0f;
    float _framedRotation = 0;
    Infrastructure::Services::Accessibility::IAccessibilityService* _accessibility = nullptr;
    struct {
        int x = 0, y = 0;
    } _framedOutput;
};

} // namespace Tamblor::Code::Runtime::Environment
