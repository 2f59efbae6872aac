#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace engine::assets {
class ComponentRegistry;
}

namespace engine::physics {

struct BodyLink;

enum class BodyType { Dynamic, Kinematic, Static };

/// Bit flags; combine with |.
enum RigidbodyConstraints : uint32_t {
    CONSTRAINTS_NONE = 0,
    FREEZE_POSITION_X = 1,
    FREEZE_POSITION_Y = 2,
    FREEZE_ROTATION = 4,
    FREEZE_POSITION = FREEZE_POSITION_X | FREEZE_POSITION_Y,
    FREEZE_ALL = FREEZE_POSITION | FREEZE_ROTATION,
};

/// A simulated body for the colliders on its node. Angles are degrees, counter-clockwise positive;
/// Rotation() is reported in (-180, 180], so an upright body reads near 0.
///
/// Poses, velocities and forces are in world space, whatever frame the physics world simulates in.
///
/// Constraints (world axes, switchable at any time):
///   rotation      fixed rotation;
///   x or y alone  a wheel joint to the world that leaves only the other axis (and turning) free;
///   x and y       a pin joint at the centre (turning stays free);
///   all           pinned at its centre with its rotation fixed (it stays dynamic, so it keeps its
///                 contacts with static trigger areas) until released.
/// A frozen body that is teleported (the level turned) is frozen again at its new pose.
class Rigidbody2D : public Component {
public:
    explicit Rigidbody2D(BodyType type = BodyType::Dynamic) : _type(type) {}
    ~Rigidbody2D() override;

    BodyType Type() const { return _type; }
    void SetType(BodyType type);

    Vec2 Position() const;
    float Rotation() const;
    /// Teleports the body and its node.
    void SetPosition(Vec2 worldPosition);
    void SetRotation(float degrees);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees per second, counter-clockwise positive.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    float LinearDamping() const { return _linearDamping; }
    void SetLinearDamping(float damping);
    float AngularDamping() const { return _angularDamping; }
    void SetAngularDamping(float damping);
    /// Continuous collision against other dynamic bodies (fast small objects).
    void SetBullet(bool bullet);

    uint32_t Constraints() const { return static_cast<uint32_t>(_constraints); }
    void SetConstraints(uint32_t constraints);

    float Mass() const;
    void AddForce(Vec2 force);
    void AddImpulse(Vec2 impulse);
    void AddTorque(float torque);
    bool IsAwake() const;
    void WakeUp();
    bool IsSimulated() const { return _link != nullptr; }
    /// How far its solid shapes reach from its position along a world direction, were it turned to
    /// `degrees`; 0 while it is not simulated or has no solid shapes.
    float ReachAlong(Vec2 direction, float degrees) const;
    /// Held on one axis only (a joint along a world axis).
    bool HoldsOneAxis() const {
        const int held = _constraints & FREEZE_POSITION;
        return _type == BodyType::Dynamic && (held == FREEZE_POSITION_X || held == FREEZE_POSITION_Y) &&
               (_constraints & FREEZE_ALL) != FREEZE_ALL;
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld;
    friend void RegisterPhysicsComponents(assets::ComponentRegistry& registry);
    friend class Collider;
    void ApplyBodyType();
    void ApplyConstraints();
    void DestroyFreezeJoint();

    BodyType _type;
    int _constraints = CONSTRAINTS_NONE; // RigidbodyConstraints bits (an int so content can set it)
    Vec2 _velocity{};
    float _angularVelocity = 0;
    float _gravityScale = 1;
    float _linearDamping = 0;
    float _angularDamping = 0.05f;
    bool _bullet = false;
    BodyLink* _link = nullptr;
};

} // namespace engine::physics
