#pragma once
#include "engine/core/Component.h"

namespace engine::physics {

/// Makes the physics world simulate in the frame of this node while it is enabled: a level's turning
/// root, so turning the level turns gravity instead of teleporting every body under it. One per world;
/// a second one is refused with an error.
class PhysicsFrame : public Component {
protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace engine::physics
