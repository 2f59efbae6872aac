#pragma once
#include "engine/core/WorldSystem.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::render {
class TextureAtlas;
}

namespace engine::animation {

class Animator;
class AnimatorController;

/// Advances every active, enabled Animator of the active and persistent scenes on scaled time once per frame (add it
/// with SystemOrder::Animation). A time scale of 0 holds every animation where it is.
class AnimationSystem : public WorldSystem {
public:
    void OnFrame() override;

    /// Where animators named in content find their controller and frames.
    using ControllerSource = std::function<std::shared_ptr<const AnimatorController>(const std::string& name)>;
    void SetContent(ControllerSource controllers, const render::TextureAtlas* atlas) {
        _controllers = std::move(controllers);
        _atlas = atlas;
    }
    /// The named controller, or nullptr (also without a source).
    std::shared_ptr<const AnimatorController> FindController(const std::string& name) const {
        return _controllers ? _controllers(name) : nullptr;
    }
    const render::TextureAtlas* Atlas() const { return _atlas; }

private:
    std::vector<Animator*> _animators;
    ControllerSource _controllers;
    const render::TextureAtlas* _atlas = nullptr;
};

} // namespace engine::animation
