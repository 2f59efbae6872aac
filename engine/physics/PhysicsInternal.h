#pragma once
// Box2D-side state of the bridge; included only by the bridge's own sources.
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <map>
#include <utility>
#include <vector>

namespace engine::physics {

class Rigidbody2D;

/// The rigid pose (no scale) of the node the Box2D world simulates in; identity without one. Box2D
/// coordinates are this frame's; everything the engine hands out is converted to world space.
struct SimulationFrame {
    Vec2 origin{};
    float degrees = 0;
    float cos = 1, sin = 0;

    void Set(Vec2 at, float angle);
    b2Vec2 PointIn(Vec2 world) const { return VectorIn(world - origin); }
    b2Vec2 VectorIn(Vec2 world) const { return {cos * world.x + sin * world.y, -sin * world.x + cos * world.y}; }
    Vec2 PointOut(b2Vec2 local) const { return origin + VectorOut(local); }
    Vec2 VectorOut(b2Vec2 local) const { return {cos * local.x - sin * local.y, sin * local.x + cos * local.y}; }
};

/// One Box2D body and the node it mirrors.
struct BodyLink {
    b2Body* body = nullptr;
    Node* node = nullptr;
    Rigidbody2D* rigidbody = nullptr; // null: a static body owned by a lone collider
    PhysicsWorld::Impl* owner = nullptr;
    uint64_t version = 0;      // node's TransformVersion when body and node last agreed
    uint64_t frameVersion = 0; // the frame node's TransformVersion at that moment
    bool inFrame = false;      // the node is the frame node or under it
    bool teleport = false;     // moved by code: teleport before the next step
    b2Joint* freezeJoint = nullptr;
    std::vector<Collider*> colliders; // colliders with fixtures on this body
    size_t index = 0;                 // slot in Impl::links
};

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
inline Collider* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

struct ContactEvent {
    bool begin = true;
    bool trigger = false;
    Handle<Collider> a, b;
    std::array<Vec2, 2> points{};
    int pointCount = 0;
    Vec2 normal{}; // from a toward b
    Vec2 velocityA{}, velocityB{};
};

struct PhysicsWorld::Impl : b2ContactListener, b2ContactFilter {
    explicit Impl(Vec2 gravity);
    ~Impl() override;

    BodyLink* CreateLink(Node& node, Rigidbody2D* rigidbody, b2BodyType type);
    void DestroyLink(BodyLink* link);
    /// Moves the body to the node's world pose.
    void Teleport(BodyLink& link);
    void WriteBack(BodyLink& link);
    /// Follows the frame node to its current pose: gravity turns into the frame, velocities keep their
    /// world direction, sleeping bodies wake, and bodies outside the frame are re-expressed in it.
    void FollowFrame();
    /// Re-expresses every body in a new frame (or none), keeping world poses and velocities.
    void ChangeFrame(Node* node);
    bool InFrame(const Node& node) const;
    uint64_t FrameVersion() const;
    /// Marks the link as in step with its node now.
    void MarkSynced(BodyLink& link);

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void Record(b2Contact* contact, bool begin);
    void Dispatch();
    /// Delivers one event to the components of either side.
    void Deliver(const ContactEvent& e, bool toA, bool toB);
    /// A collider going away for good: its contacts that just ended are told to the other side at once
    /// (later it could not be named), and nothing else queued about it is kept.
    void ForgetDying(const Collider* dying, size_t firstNew);

    /// World pose of the parent the last write-back went under, with the turn that takes world offsets
    /// into it; bodies mostly share a parent, so its sine and cosine are worked out once a step.
    struct ParentPose {
        const Node* node = nullptr;
        uint64_t version = 0;
        Vec3 position{}, scale{};
        float degrees = 0, cos = 1, sin = 0;
    };
    const ParentPose& PoseOf(const Node& parent);

    b2World world;
    Vec2 gravity; // in world space; Box2D holds it turned into the frame
    Handle<Node> frameNode;
    Node* frameRaw = nullptr;      // tells a frame that went away from having none
    uint64_t frameNodeVersion = 0; // frame node's TransformVersion when `frame` was read
    SimulationFrame frame;
    b2Body* anchor = nullptr; // static body at the origin that freeze joints hold on to
    CollisionMatrix matrix;
    std::vector<BodyLink*> links;
    std::vector<ContactEvent> events;
    // Touching fixture pairs per collider pair, so multi-shape colliders report one begin and one end.
    std::map<std::pair<const Collider*, const Collider*>, int> touching;
    ParentPose lastParent;
    int velocityIterations = 8;
    int positionIterations = 3;
};

} // namespace engine::physics
