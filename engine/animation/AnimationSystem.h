#pragma once
#include "engine/core/WorldSystem.h"

#include <vector>

namespace engine::animation {

class Animator;

/// Advances every active, enabled Animator of the active and persistent scenes on scaled time once per frame (add it with
/// SystemOrder::Animation). A time scale of 0 holds every animation where it is.
class AnimationSystem : public WorldSystem {
public:
    void OnFrame() override;

private:
    std::vector<Animator*> _animators;
};

} // namespace engine::animation
