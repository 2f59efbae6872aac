#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <vector>

namespace engine::assets {
template <class T> class ComponentType;
}
namespace engine::physics {
class Rigidbody2D;
}

namespace Tamblor::Code::Runtime::Environment::Tools {

/// A pool of wet concrete: loose bodies inside are held to a low speed, characters to a low walking
/// speed, and a flying lump that falls in sinks.
class Concrete final : public engine::Component {
public:
    static constexpr float DEFAULT_MAX_PLAYER_VELOCITY = 1.5f;

    size_t BodiesInConcrete() const { return _bodyInConcrete.size(); }

    static void DescribeFields(engine::assets::ComponentType<Concrete>& type);

protected:
    void OnTriggerEnter(engine::physics::Collider& other) override;
    void OnTriggerExit(engine::physics::Collider& other) override;
    void OnPhysicsStep() override;

private:
    float _maxVelocity = 1.0f;
    float _maxPlayerVelocity = DEFAULT_MAX_PLAYER_VELOCITY;
    int32_t _concreteParticleChildLayer = 0;
    std::vector<engine::Handle<engine::physics::Rigidbody2D>> _bodyInConcrete;
};

} // namespace Tamblor::Code::Runtime::Environment::Tools
