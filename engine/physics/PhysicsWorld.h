#pragma once
#include "engine/core/Math.h"
#include "engine/core/WorldSystem.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionMatrix.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace engine::physics {

class Collider;
class Rigidbody2D;

/// The physics system (order SystemOrder::Physics). The Box2D world may simulate in the frame of one
/// node (a turning level's root, see PhysicsFrame): bodies under it keep their poses relative to it, so
/// turning it turns gravity instead of moving them. Every pose, velocity, query and contact the API
/// hands out or takes is in world space. Each fixed step:
///   0. if the frame node moved, gravity turns into it, every body keeps its world velocity, sleeping
///      bodies wake, and bodies outside it are re-expressed in it;
///   1. bodies whose node's pose was changed by code (relative to the frame, when under it) are
///      teleported to it and woken;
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

    /// World-space gravity.
    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);
    /// Simulates in the frame of this node from now on (nullptr: in world space); bodies keep their
    /// world poses and velocities.
    void SetFrame(Node* frame);
    Node* Frame() const;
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
    /// What BodyOverlapsAt counts: every solid collider, or only those a contact cannot push aside
    /// (static geometry, kinematic bodies, bodies frozen on both axes).
    enum class OverlapWith { Everything, Immovable };
    /// Whether the body's solid shapes, moved to that world pose, would sink deeper than `tolerance`
    /// into a solid collider of another body on the masked layers that its own layers meet. Lets code
    /// that turns or moves a body by hand check the new pose first.
    bool BodyOverlapsAt(const Rigidbody2D& body, Vec2 position, float degrees, uint32_t layerMask = ALL_LAYERS,
                        float tolerance = 0.01f, OverlapWith with = OverlapWith::Everything) const;

    /// Every solid collider on the masked layers that a convex polygon (3-8 world points) would sink
    /// into deeper than `tolerance`. Lets code check a shape before it is made solid there.
    std::vector<Collider*> OverlapPolygonAll(const std::vector<Vec2>& worldPoints, uint32_t layerMask = ALL_LAYERS,
                                             float tolerance = 0.01f) const;

    size_t BodyCount() const;
    void OnPhysicsStep(float step) override;

    struct Impl;
    Impl& Internal() { return *_impl; }

private:
    std::unique_ptr<Impl> _impl;
};

} // namespace engine::physics
