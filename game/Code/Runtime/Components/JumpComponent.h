#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine::assets {
template <class T> class ComponentType;
}
namespace engine::physics {
class Rigidbody2D;
}

namespace Tamblor::Code::Runtime::Components {

class GroundCheckComponent;

/// Holds the jump strength and the OnJump event. Nothing starts a jump from input; the movement and
/// box-pushing components listen to OnJump so a jump, once wired, behaves.
class JumpComponent final : public engine::Component {
public:
    engine::Event<> OnJump;

    void Init(float jumpStrength) { _jumpStrength = jumpStrength; }
    /// Always false: the builder has no jump of his own.
    bool TryJump() { return false; }
    /// Sets the vertical velocity to the strength and raises OnJump.
    void ExecuteJump();
    float JumpStrength() const { return _jumpStrength; }

    static void DescribeFields(engine::assets::ComponentType<JumpComponent>& type);

protected:
    void OnCreated() override;

private:
    float _jumpStrength = 0;
    engine::Handle<GroundCheckComponent> _groundCheck;
    engine::Handle<engine::physics::Rigidbody2D> _rigidbody;
};

} // namespace Tamblor::Code::Runtime::Components
