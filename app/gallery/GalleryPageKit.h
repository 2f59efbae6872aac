#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/platform/Gallery.h"
#include "engine/render/Types.h"

#include <functional>
#include <string>

namespace engine {
class Node;
class Scene;
} // namespace engine

/// A page whose scene starts with its caption and a view of VIEW_HEIGHT units about the origin
/// (the build may frame another part of the world).
engine::platform::GalleryPage CaptionedPage(std::string name, std::string description,
                                            std::function<void(engine::Scene&)> build);

/// Points the render pass's camera at the world rectangle (x, y = bottom-left); nothing without one.
void FrameView(engine::Scene& scene, const engine::render::RectF& worldRect);

/// A solid, outlined box whose centre is at `at`, in the scene (or under a parent, whose turns it follows).
engine::Node* AddGround(engine::Scene& scene, engine::Vec2 at, engine::Vec2 size, engine::Node* parent = nullptr,
                        engine::render::Color color = {60, 60, 60, 255});

/// Turns its node at a steady rate on game time.
class GallerySpinner final : public engine::Component {
public:
    explicit GallerySpinner(float degreesPerSecond) : _speed(degreesPerSecond) {}
    void OnFrame() override;

private:
    float _speed;
};
