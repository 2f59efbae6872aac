#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine::assets {
template <class T> class ComponentType;
}
namespace engine::physics {
class Rigidbody2D;
}
namespace Tamblor::Code::Runtime::Components {
class KillableObjectComponent;
}

namespace Tamblor::Code::Runtime::Environment::MovableObjects {

/// A heavy loose tool: an impact at its dangerous speed or faster kills what it hits (if that can die),
/// and breaks the tool itself when it is made to. The speed that counts is the one measured after the
/// last frame, since by the contact the impact has already slowed the body.
class DangerousObject final : public engine::Component {
public:
    float DangerousSpeed() const { return _dangerousSpeed; }
    float LastVelocity() const { return _lastVelocity; }
    bool NeedDestroySelf() const { return _needDestroySelf; }
    void SetDangerousSpeed(float speed) { _dangerousSpeed = speed; }
    void SetNeedDestroySelf(bool destroySelf) { _needDestroySelf = destroySelf; }

    static void DescribeFields(engine::assets::ComponentType<DangerousObject>& type);

protected:
    void OnCreated() override;
    void OnAfterFrame() override;
    void OnCollisionEnter(const engine::physics::Collision& collision) override;

private:
    float _dangerousSpeed = 5.0f;
    bool _needDestroySelf = false;
    float _lastVelocity = 0;
    engine::Handle<Components::KillableObjectComponent> _selfKillableObject;
    engine::Handle<engine::physics::Rigidbody2D> _rigidbody;
};

} // namespace Tamblor::Code::Runtime::Environment::MovableObjects
