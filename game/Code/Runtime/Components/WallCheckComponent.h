#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Collision.h"

namespace engine::assets {
template <class T> class ComponentType;
}
namespace engine::physics {
class Rigidbody2D;
}

namespace Tamblor::Code::Runtime::Components {

class NormalDetectorComponent;

/// Looks for a wall ahead every physics step, and turns a character leaning at a middle tilt
/// (switch to max angle, inclusive) onto the wall it touches.
class WallCheckComponent final : public engine::Component {
public:
    /// The last physics step's ray hit something that still exists.
    bool IsPlayerOnWall() const;
    void FindWallNormal();
    /// The ray's direction: the check point's +x axis, flipped with the character's facing.
    engine::Vec2 RayDirection() const;

    void SetWallCheckPoint(engine::Node* node) { _wallCheckPoint = node; }
    void SetWallLayer(uint32_t mask) { _wallLayer = static_cast<int>(mask); }
    void SetLength(float length) { _length = length; }

    static void DescribeFields(engine::assets::ComponentType<WallCheckComponent>& type);

protected:
    void OnCreated() override;
    void OnPhysicsStep() override { FindWallNormal(); }

private:
    struct WallHit {
        engine::Handle<engine::physics::Collider> collider;
        engine::Vec2 point{};
        engine::Vec2 normal{};
    };

    engine::Handle<engine::Node> _wallCheckPoint;
    int _wallLayer = 0;
    float _length = 1.5f;
    int _switchNormalAngle = 20;
    int _maxNormalAngle = 60;
    engine::Handle<engine::physics::Rigidbody2D> _rigidbody;
    engine::Handle<NormalDetectorComponent> _normalDetectorComponent;
    // Weak, so a wall destroyed since the cast reads as no wall.
    WallHit _currentWallHit;
};

} // namespace Tamblor::Code::Runtime::Components
