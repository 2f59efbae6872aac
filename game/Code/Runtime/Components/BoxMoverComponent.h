#pragma once
#include "Input/PlayerInput.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Injectable.h"

namespace engine::assets {
template <class T> class ComponentType;
}
namespace engine::physics {
class Collider;
class Rigidbody2D;
} // namespace engine::physics

namespace Tamblor::Code::Runtime::Components {

class GroundCheckComponent;
class JumpComponent;

/// Lets the builder push the crate in front of him: while he stands on ground and the Movement input
/// is held, the crate in reach gets his velocity, so both move together. Letting go stops the crate dead.
class BoxMoverComponent final : public engine::Component, public engine::di::Injectable<BoxMoverComponent> {
public:
    static constexpr float MIN_MOVE_VALUE = 0.1f;

    void Construct(Input::PlayerInput& playerInput);

    /// From the first push of the attached crate until it is let go.
    bool IsPushing() const { return _isPushing; }
    engine::physics::Rigidbody2D* AttachedBox() const { return _boxBody.Get(); }

    void SetMoverPoint(engine::Node* node) { _moverPoint = node; }
    void SetBoxLayer(uint32_t mask) { _boxLayer = static_cast<int>(mask); }
    void SetRadius(float radius) { _radius = radius; }

    static void DescribeFields(engine::assets::ComponentType<BoxMoverComponent>& type);

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;
    void OnDestroyed() override;

private:
    bool FindBox();
    bool TryAttachToBox(engine::physics::Collider* collider);
    bool IsNeedToMove() const;
    void MoveBox(engine::physics::Rigidbody2D& box);
    void ResetBox();
    void HandleJump() { ResetBox(); }

    engine::Handle<engine::Node> _moverPoint;
    int _boxLayer = 0;
    float _radius = 0.3f;
    engine::Handle<engine::physics::Rigidbody2D> _playerBody;
    engine::Handle<engine::physics::Rigidbody2D> _boxBody;
    engine::Handle<JumpComponent> _jumpComponent;
    engine::Handle<GroundCheckComponent> _groundCheckComponent;
    Input::PlayerInput* _playerInput = nullptr;
    bool _isPushing = false;
};

} // namespace Tamblor::Code::Runtime::Components
