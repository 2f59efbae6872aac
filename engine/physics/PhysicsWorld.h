#pragma once
#include "engine/core/Math.h"
#include "engine/core/WorldSystem.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionMatrix.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::physics {

class Collider;

/// The physics system (order SystemOrder::Physics). Each fixed step:
///   1. bodies whose node's world pose changed since the last step (by code, or by an ancestor such
///      as a turning level) are teleported to it and woken;
///   2. the Box2D world steps;
///   3. moved bodies write their pose back to their nodes;
///   4. contact begin/end events collected during the step are dispatched to the components of both
///      nodes. Handlers may destroy nodes, move bodies or create new ones.
/// Gravity is fixed in world space unless set.
class PhysicsWorld final : public WorldSystem {
public:
    static constexpr Vec2 DEFAULT_GRAVITY{0, -9.81f};

    /// Adds the system to the world once (at start-up, not during a frame) and returns it. With a
    /// matrix file, its layers are used; a file that cannot be used is logged and the default kept.
    static PhysicsWorld& Install(World& world, const std::string& matrixFile = "");

    explicit PhysicsWorld(Vec2 gravity = DEFAULT_GRAVITY);
    ~PhysicsWorld() override;

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);
    const CollisionMatrix& Matrix() const;
    /// Replaces the matrix; existing contacts are filtered again.
    void SetMatrix(const CollisionMatrix& matrix);
    void SetIterations(int velocityIterations, int positionIterations);

    /// Closest collider hit by the ray within distance, on the masked layers.
    RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask = ALL_LAYERS,
                       bool includeTriggers = false) const;
    /// Every collider overlapping the circle, on the masked layers.
    std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask = ALL_LAYERS,
                                            bool includeTriggers = true) const;
    Collider* OverlapCircle(Vec2 center, float radius, uint32_t layerMask = ALL_LAYERS,
                            bool includeTriggers = true) const;

    size_t BodyCount() const;
    void OnPhysicsStep(float step) override;

    struct Impl;
    Impl& Internal() { return *_impl; }

private:
    std::unique_ptr<Impl> _impl;
};

} // namespace engine::physics
