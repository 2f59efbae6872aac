#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>

namespace engine::assets {
template <class T> class ComponentType;
}

namespace Tamblor::Code::Runtime::Components {

/// Answers whether the character stands on something: a small circle at its feet against the ground
/// layers of its content. Solid colliders only; a trigger area is not ground.
class GroundCheckComponent final : public engine::Component {
public:
    bool IsGrounded() const;

    void SetGroundChecker(engine::Node* node) { _groundChecker = node; }
    void SetGroundLayerMask(uint32_t mask) { _groundLayerMask = static_cast<int>(mask); }
    void SetRadius(float radius) { _radius = radius; }
    float Radius() const { return _radius; }

    static void DescribeFields(engine::assets::ComponentType<GroundCheckComponent>& type);

private:
    int _groundLayerMask = 0;
    engine::Handle<engine::Node> _groundChecker;
    float _radius = 0.25f;
};

} // namespace Tamblor::Code::Runtime::Components
