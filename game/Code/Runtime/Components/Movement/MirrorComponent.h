#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine::physics {
class Rigidbody2D;
}

namespace Tamblor::Code::Runtime::Components::Movement {

/// Faces the character left or right by the sign of its node's x scale. While enabled it follows the
/// body's sideways velocity every frame; the player disables that and feeds it his input instead.
class MirrorComponent final : public engine::Component {
public:
    static constexpr float MIN_MIRROR_SWITCH_VALUE = 0.75f;

    bool Mirrored() const { return _mirrored; }
    /// Right above 0.75, left below -0.75, unchanged in between (inclusive).
    void UpdateMirror(float mirrorCheckValue);
    void EnableMirror();
    void DisableMirror();
    void TurnAround();

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    engine::Handle<engine::physics::Rigidbody2D> _rigidbody;
    bool _mirrored = false;
};

} // namespace Tamblor::Code::Runtime::Components::Movement
