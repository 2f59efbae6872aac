/*
 * Runs a Box2D world in the coordinates of an optional frame node and keeps nodes and bodies in
 * agreement through one BodyLink per body. A step follows the frame node, teleports bodies whose
 * node was moved by code, advances Box2D, writes awake bodies back to their nodes and then
 * delivers the contact events queued meanwhile. Transform versions tell who moved, so code that
 * aligns a body with its node has to finish with MarkSynced. Queries turn world input into the
 * frame and their results back out.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

namespace engine::physics {

namespace {

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Calls a hook on every live component of the node; the list is copied first because handlers may
// add or destroy components.
template <class F> void ForComponents(Node& node, F&& call) {
    std::vector<Handle<Component>> targets;
    targets.reserve(node.Components().size());
    for (auto& c : node.Components()) targets.emplace_back(c.get());
    // A component destroyed by an earlier call resolves to null here and is skipped; one added by
    // a handler is not in the copy and does not get this event.
    for (auto& h : targets) {
        Component* c = h.Get();
        if (c && c->IsActiveAndEnabled() && !c->IsDestroying()) call(*c);
    }
}

} // namespace

// ---- Impl ----

void SimulationFrame::Set(Vec2 at, float angle) {
    origin = at;
    degrees = angle;
    // Kept because the conversions in both directions use them. At 90 degrees a world vector (0,
    // -10) becomes (-10, 0) in the frame, and VectorOut brings it back.
    cos = std::cos(angle * DEG2RAD);
    sin = std::sin(angle * DEG2RAD);
}

PhysicsWorld::Impl::Impl(Vec2 g) : world(ToB2(g)), gravity(g) {
    world.SetContactListener(this);
    world.SetContactFilter(this);
    b2BodyDef def;
    def.type = b2_staticBody;
    // The anchor has no fixtures and no BodyLink, so it takes part in no contact and the loops
    // over links pass it by.
    anchor = world.CreateBody(&def);
}

PhysicsWorld::Impl::~Impl() {
    // Components normally leave before the system; if not, make sure none keeps a dangling body.
    world.SetContactListener(nullptr);
    for (BodyLink* link : links) {
        if (link->rigidbody) link->rigidbody->_link = nullptr;
        for (Collider* c : link->colliders) {
            c->_link = nullptr;
            c->_ownsLink = false;
            c->_fixtures.clear();
        }
        // Only the links are freed here; the bodies go with the b2World member, which is destroyed
        // after this destructor's body has run.
        delete link;
    }
    links.clear();
}

// Returns null while Box2D is stepping, so callers have to check. The link belongs to the links
// list and stays valid until DestroyLink; fixtures are added to the body later.
BodyLink* PhysicsWorld::Impl::CreateLink(Node& node, Rigidbody2D* rigidbody, b2BodyType type) {
    if (world.IsLocked()) {
        Log::Error("{}: a body cannot be created while the physics world steps", node.Path());
        return nullptr;
    }
    FollowFrame(); // the body is placed in the frame where its node sees it now
    auto* link = new BodyLink;
    link->node = &node;
    link->rigidbody = rigidbody;
    link->owner = this;
    b2BodyDef def;
    def.type = type;
    def.position = frame.PointIn(node.Position().XY());
    def.angle = (node.Rotation() - frame.degrees) * DEG2RAD;
    // The way back from a Box2D body to its link, used by Immovable.
    def.userData.pointer = reinterpret_cast<uintptr_t>(link);
    link->body = world.CreateBody(&def);
    // Without this the version would still be 0 and the next step could take the new body for one
    // whose node had moved.
    MarkSynced(*link);
    link->index = links.size();
    links.push_back(link);
    return link;
}

// Accepts null. Call it outside a step, as Box2D does not destroy bodies while locked, and while
// the colliders still exist: ending the contacts runs Record, which reads them from the fixtures.
void PhysicsWorld::Impl::DestroyLink(BodyLink* link) {
    if (!link) return;
    if (link->freezeJoint) {
        world.DestroyJoint(link->freezeJoint);
        link->freezeJoint = nullptr;
    }
    world.DestroyBody(link->body); // ends its contacts; EndContact queues the exits
    BodyLink* last = links.back();
    // The last link fills the gap, so removal takes constant time but changes the order. From A,
    // B, C, removing A leaves C, B, and C's index becomes 0. Removing the last link just assigns
    // it to itself.
    links[link->index] = last;
    last->index = link->index;
    links.pop_back();
    delete link;
}

bool PhysicsWorld::Impl::InFrame(const Node& node) const {
    const Node* f = frameNode.Get();
    return f && (&node == f || node.IsDescendantOf(f));
}

uint64_t PhysicsWorld::Impl::FrameVersion() const {
    const Node* f = frameNode.Get();
    return f ? f->TransformVersion() : 0;
}

// Both versions must be read at the same moment, because later checks compare how far each has
// risen since. It also clears a teleport request, so one that has to survive must be set again
// afterwards.
void PhysicsWorld::Impl::MarkSynced(BodyLink& link) {
    link.version = link.node->TransformVersion();
    link.frameVersion = FrameVersion();
    link.inFrame = InFrame(*link.node);
    link.teleport = false;
}

void PhysicsWorld::Impl::Teleport(BodyLink& link) {
    const Vec3 p = link.node->Position();
    const float degrees = link.node->Rotation();
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(degrees)) {
        Log::Error("{}: node pose is not finite; its body stays where it was", link.node->Path());
        // Marking the bad pose as seen keeps the error from repeating each step; the node is
        // looked at again once its version changes.
        MarkSynced(link);
        return;
    }
    // The body's angle is relative to the frame: a node at 100 degrees in a frame at 90 gives a
    // body at 10. Velocity is left as it was.
    link.body->SetTransform(frame.PointIn(p.XY()), (degrees - frame.degrees) * DEG2RAD);
    if (link.body->GetType() != b2_staticBody) link.body->SetAwake(true);
    // Whatever rested on it must notice that it moved.
    for (b2ContactEdge* edge = link.body->GetContactList(); edge; edge = edge->next)
        if (edge->other->GetType() == b2_dynamicBody) edge->other->SetAwake(true);
    MarkSynced(link);
    if (link.freezeJoint && link.rigidbody) link.rigidbody->ApplyConstraints(); // re-anchor at the new pose
}

// The result refers to the single cached entry, which the next call for a different parent
// overwrites, so it must not be kept across calls. Node and version both have to match for the
// entry to be reused.
const PhysicsWorld::Impl::ParentPose& PhysicsWorld::Impl::PoseOf(const Node& parent) {
    if (lastParent.node == &parent && lastParent.version == parent.TransformVersion()) return lastParent;
    lastParent.node = &parent;
    lastParent.version = parent.TransformVersion();
    lastParent.position = parent.Position();
    lastParent.scale = parent.LossyScale();
    lastParent.degrees = parent.Rotation();
    // The same angle Node::SetPosition turns by, so the local pose comes out to the same bits.
    const float r = -lastParent.degrees * DEG2RAD;
    lastParent.cos = std::cos(r);
    lastParent.sin = std::sin(r);
    return lastParent;
}

void PhysicsWorld::Impl::WriteBack(BodyLink& link) {
    const Vec2 p = frame.PointOut(link.body->GetPosition());
    const float degrees = DeltaAngle(0, frame.degrees + link.body->GetAngle() * RAD2DEG);
    Node& node = *link.node;
    const Node* parent = node.Parent();
    // Without a parent, local and world pose are the same and no conversion is needed.
    if (!parent) {
        node.SetLocalPosition(Vec3(p.x, p.y, node.LocalPosition().z));
        node.SetLocalRotation(degrees);
        MarkSynced(link);
        return;
    }
    // Node::SetPosition and SetRotation, without their sine and cosine for every body: written straight
    // into the local pose under the parent; depth (z) is not the physics' business.
    const ParentPose& pose = PoseOf(*parent);
    const float dx = p.x - pose.position.x, dy = p.y - pose.position.y;
    // Turns the offset by minus the parent's angle. With the parent at (10, 0), turned 90 degrees
    // and scaled by 2, a body at (10, 4) has the offset (0, 4), which turns into (4, 0) and is
    // divided to the local position (2, 0).
    const float lx = pose.cos * dx - pose.sin * dy, ly = pose.sin * dx + pose.cos * dy;
    // A parent flattened to zero scale on an axis gives the local coordinate 0 there instead of an
    // infinite one.
    auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : 0.0f; };
    node.SetLocalPosition(Vec3(safeDiv(lx, pose.scale.x), safeDiv(ly, pose.scale.y), node.LocalPosition().z));
    node.SetLocalRotation(degrees - pose.degrees);
    // Writing the pose is itself a change to the node; unless it is marked as seen, the next step
    // would take it for a move by code and teleport the body.
    MarkSynced(link);
}

void PhysicsWorld::Impl::FollowFrame() {
    Node* f = frameNode.Get();
    if (!f) {
        // The handle is empty but the raw pointer is not, which means the node was destroyed. The
        // raw pointer is compared with null and never followed.
        if (frameRaw) ChangeFrame(nullptr); // the frame node went away
        return;
    }
    if (f->TransformVersion() == frameNodeVersion) return;
    // Stored before the pose is checked, so a pose that is not finite is reported once per change
    // rather than on each call.
    frameNodeVersion = f->TransformVersion();
    const Vec2 at = f->Position().XY();
    const float degrees = f->Rotation();
    if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(degrees)) {
        Log::Error("{}: the physics frame's pose is not finite; the simulation keeps its last one", f->Path());
        return;
    }
    const float turn = degrees - frame.degrees;
    const bool moved = at.x != frame.origin.x || at.y != frame.origin.y;
    // The version can rise without the position or rotation being different; then no body has to
    // be touched or woken.
    if (turn == 0 && !moved) return;
    frame.Set(at, degrees);
    // Gravity depends on the frame's angle alone, so a frame that merely moved leaves it as it is.
    if (turn != 0) world.SetGravity(frame.VectorIn(gravity));
    // Velocities are stored in frame coordinates, so they turn against the frame to keep their
    // world direction. If the frame turns from 0 to 90 degrees, a stored (0, -5) becomes (-5, 0),
    // which VectorOut still gives as (0, -5).
    const float c = std::cos(-turn * DEG2RAD), s = std::sin(-turn * DEG2RAD);
    for (BodyLink* link : links) {
        b2Body* b = link->body;
        // Static bodies under the frame ride along with it, so their frame coordinates stay right.
        // Moving bodies under it are carried along in position too, but their velocity needs the
        // turn below.
        if (b->GetType() == b2_staticBody && link->inFrame) continue;
        if (turn != 0 && b->GetType() != b2_staticBody) {
            // A moving body keeps its world velocity; the new gravity must reach sleeping ones too.
            const b2Vec2 v = b->GetLinearVelocity();
            if (v.x != 0 || v.y != 0) b->SetLinearVelocity({c * v.x - s * v.y, s * v.x + c * v.y});
            if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
            // A joint along one world axis must follow that axis.
            if (link->inFrame && link->freezeJoint && link->rigidbody && link->rigidbody->HoldsOneAxis())
                link->rigidbody->ApplyConstraints();
        }
        // Bodies outside the frame stay where they are in the world, which is elsewhere in the frame.
        if (!link->inFrame) link->teleport = true;
    }
}

// Works in two passes: all poses and velocities are read out to world space through the old frame
// before it is replaced, then written back through the new one. Mixing the passes would convert
// some bodies with the wrong frame.
void PhysicsWorld::Impl::ChangeFrame(Node* node) {
    if (world.IsLocked()) {
        Log::Error("The physics frame cannot change while the physics world steps");
        return;
    }
    struct Pose {
        Vec2 position, velocity;
        float degrees;
        bool pending;
    };
    std::vector<Pose> poses;
    poses.reserve(links.size());
    const uint64_t oldVersion = FrameVersion();
    for (BodyLink* link : links) {
        b2Body* b = link->body;
        const uint64_t expected = link->inFrame ? oldVersion - link->frameVersion : 0;
        // Finds nodes moved by code that no step has applied yet, by the same version test as
        // OnPhysicsStep. The body still has the old pose, so the request has to be carried over.
        const bool pending = link->teleport || link->node->TransformVersion() - link->version != expected;
        poses.push_back({frame.PointOut(b->GetPosition()), frame.VectorOut(b->GetLinearVelocity()),
                         frame.degrees + b->GetAngle() * RAD2DEG, pending});
    }
    frameNode = node;
    frameRaw = node;
    frame.Set(node ? node->Position().XY() : Vec2{}, node ? node->Rotation() : 0);
    frameNodeVersion = node ? node->TransformVersion() : 0;
    world.SetGravity(frame.VectorIn(gravity));
    for (size_t i = 0; i < links.size(); ++i) {
        BodyLink& link = *links[i];
        b2Body* b = link.body;
        b->SetTransform(frame.PointIn(poses[i].position), (poses[i].degrees - frame.degrees) * DEG2RAD);
        if (b->GetType() != b2_staticBody) {
            b->SetLinearVelocity(frame.VectorIn(poses[i].velocity));
            if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
        }
        MarkSynced(link);
        // Restored after MarkSynced, which has just cleared the flag and recorded the node's
        // version; otherwise the pending move would be lost.
        link.teleport = poses[i].pending;
        if (link.freezeJoint && link.rigidbody) link.rigidbody->ApplyConstraints();
    }
}

// Replaces Box2D's own category and mask test, so the layer matrix alone decides, for triggers as
// well as solid colliders. BodyOverlapsAt applies the same matrix by hand.
bool PhysicsWorld::Impl::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Collider* ca = ColliderOf(a);
    const Collider* cb = ColliderOf(b);
    if (!ca || !cb) return false;
    return matrix.Collides(ca->Layer(), cb->Layer());
}

void PhysicsWorld::Impl::BeginContact(b2Contact* contact) { Record(contact, true); }
void PhysicsWorld::Impl::EndContact(b2Contact* contact) { Record(contact, false); }

void PhysicsWorld::Impl::Record(b2Contact* contact, bool begin) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider* a = ColliderOf(fa);
    Collider* b = ColliderOf(fb);
    if (!a || !b || a == b) return;
    // Ordered by address, so the pair shares one counter whichever side Box2D names first.
    const std::pair<const Collider*, const Collider*> key =
        a < b ? std::pair<const Collider*, const Collider*>(a, b) : std::pair<const Collider*, const Collider*>(b, a);
    if (begin) {
        // With three fixture pairs touching between two colliders the count goes 1, 2, 3 and only
        // the first is reported; on the way back through 2 and 1 nothing is, and the exit comes at
        // 0.
        if (++touching[key] > 1) return;
    } else {
        auto it = touching.find(key);
        if (it == touching.end()) return;
        if (--it->second > 0) return;
        touching.erase(it);
    }
    ContactEvent e;
    e.begin = begin;
    e.trigger = fa->IsSensor() || fb->IsSensor();
    e.a = a;
    e.b = b;
    if (!e.trigger) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        // Box2D leaves the world manifold unfilled when there are no contact points, as when a
        // contact ends, so points and normal are read only when the count allows it.
        const int n = contact->GetManifold()->pointCount;
        e.pointCount = std::clamp(n, 0, 2);
        for (int i = 0; i < e.pointCount; ++i) e.points[static_cast<size_t>(i)] = frame.PointOut(wm.points[i]);
        if (e.pointCount > 0) e.normal = frame.VectorOut(wm.normal);
        // Without a contact point, both velocities are measured at the mass centre of the second
        // body. They are taken now because by the time of Dispatch the solver may have changed
        // them.
        const b2Vec2 at = e.pointCount > 0 ? wm.points[0] : fb->GetBody()->GetWorldCenter();
        e.velocityA = frame.VectorOut(fa->GetBody()->GetLinearVelocityFromWorldPoint(at));
        e.velocityB = frame.VectorOut(fb->GetBody()->GetLinearVelocityFromWorldPoint(at));
    }
    // Queued rather than delivered, because Box2D is locked during these callbacks and handlers
    // may want to create or destroy bodies.
    events.push_back(std::move(e));
}

// An event is dropped when either collider is already gone. The other side is looked up again
// before each call, since an earlier handler may have destroyed it.
void PhysicsWorld::Impl::Deliver(const ContactEvent& e, bool toA, bool toB) {
    Collider* a = e.a.Get();
    Collider* b = e.b.Get();
    if (!a || !b) return;
    if (e.trigger) {
        if (toA)
            ForComponents(a->GetNode(), [&](Component& c) {
                if (Collider* other = e.b.Get()) e.begin ? c.OnTriggerEnter(*other) : c.OnTriggerExit(*other);
            });
        if (toB)
            ForComponents(b->GetNode(), [&](Component& c) {
                if (Collider* other = e.a.Get()) e.begin ? c.OnTriggerEnter(*other) : c.OnTriggerExit(*other);
            });
        return;
    }
    if (toA) {
        // For either receiver the normal points from the other collider toward it, and the
        // velocity is its own minus the other's. If a moves at (0, -3) and b rests, a is told (0,
        // -3) and b (0, 3).
        const Collision forA{b, a, e.points, e.pointCount, -e.normal, e.velocityA - e.velocityB};
        ForComponents(a->GetNode(), [&](Component& c) {
            if (e.b.Get()) e.begin ? c.OnCollisionEnter(forA) : c.OnCollisionExit(forA);
        });
    }
    if (toB) {
        const Collision forB{a, b, e.points, e.pointCount, e.normal, e.velocityB - e.velocityA};
        ForComponents(b->GetNode(), [&](Component& c) {
            if (e.a.Get()) e.begin ? c.OnCollisionEnter(forB) : c.OnCollisionExit(forB);
        });
    }
}

void PhysicsWorld::Impl::Dispatch() {
    // Handlers may end or start contacts (destroying or disabling bodies); those events are delivered
    // in a following round, and whatever is still left waits for the next step.
    for (int round = 0; round < 4 && !events.empty(); ++round) {
        // The queue is swapped out first because handlers can add to it, which would invalidate a
        // loop running over it.
        std::vector<ContactEvent> batch;
        batch.swap(events);
        for (const ContactEvent& e : batch) Deliver(e, true, true);
    }
}

// Events from firstNew on are those queued by the removal itself. Must run while the dying
// collider's handles still resolve, or its events could not be recognised. If an undelivered enter
// sits at index 0 and the matching exit at 1 with firstNew 1, both vanish; with the enter already
// delivered, the other side gets the exit.
void PhysicsWorld::Impl::ForgetDying(const Collider* dying, size_t firstNew) {
    auto involves = [dying](const ContactEvent& e) { return e.a.Get() == dying || e.b.Get() == dying; };
    std::vector<ContactEvent> now;
    for (size_t i = firstNew; i < events.size(); ++i) {
        const ContactEvent& end = events[i];
        if (end.begin || !involves(end)) continue;
        // An enter nobody heard yet cancels out with this exit.
        bool unheard = false;
        for (size_t j = 0; j < firstNew && !unheard; ++j)
            unheard = events[j].begin && involves(events[j]) && events[j].a == end.a && events[j].b == end.b;
        if (!unheard) now.push_back(end);
    }
    // Cleared before delivering, since the handlers called next may queue events of their own; the
    // exits to send are copies.
    events.erase(std::remove_if(events.begin(), events.end(), involves), events.end());
    for (const ContactEvent& e : now) Deliver(e, e.a.Get() != dying, e.b.Get() != dying);
}

// ---- PhysicsWorld ----

PhysicsWorld& PhysicsWorld::Install(World& world, const std::string& matrixFile) {
    // An already installed system is reused, so calling again just replaces the matrix. An empty
    // file name, or a file that fails to load, leaves the current matrix in place.
    PhysicsWorld* physics = world.GetSystem<PhysicsWorld>();
    if (!physics) physics = &world.AddSystem<PhysicsWorld>(SystemOrder::Physics);
    if (!matrixFile.empty()) {
        std::string error;
        if (auto matrix = CollisionMatrix::LoadFile(matrixFile, error))
            physics->SetMatrix(*matrix);
        else
            Log::Error("{}; every layer collides with every other", error);
    }
    return *physics;
}

PhysicsWorld::PhysicsWorld(Vec2 gravity) : _impl(std::make_unique<Impl>(Finite(gravity) ? gravity : DEFAULT_GRAVITY)) {}
// Defined here because the unique_ptr needs the complete Impl to delete it.
PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::Gravity() const { return _impl->gravity; }

void PhysicsWorld::SetGravity(Vec2 gravity) {
    if (!Finite(gravity)) {
        Log::Error("PhysicsWorld: gravity must be finite");
        return;
    }
    // The world-space value is kept as well, so FollowFrame can turn it afresh from the original
    // each time the frame's angle changes.
    _impl->gravity = gravity;
    _impl->world.SetGravity(_impl->frame.VectorIn(gravity));
}

void PhysicsWorld::SetFrame(Node* frame) {
    // Both are compared because after the frame node was destroyed the handle already reads null;
    // SetFrame(nullptr) must still reach ChangeFrame then, to bring the bodies back to world
    // coordinates.
    if (frame == _impl->frameNode.Get() && frame == _impl->frameRaw) return;
    _impl->ChangeFrame(frame);
}

Node* PhysicsWorld::Frame() const { return _impl->frameNode.Get(); }

const CollisionMatrix& PhysicsWorld::Matrix() const { return _impl->matrix; }

void PhysicsWorld::SetMatrix(const CollisionMatrix& matrix) {
    _impl->matrix = matrix;
    // Existing contacts are not filtered again by themselves; this makes Box2D ask ShouldCollide
    // once more, so pairs the new matrix forbids come apart.
    for (b2Body* b = _impl->world.GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

void PhysicsWorld::SetIterations(int velocityIterations, int positionIterations) {
    _impl->velocityIterations = std::clamp(velocityIterations, 1, 100);
    _impl->positionIterations = std::clamp(positionIterations, 1, 100);
}

size_t PhysicsWorld::BodyCount() const { return _impl->links.size(); }

void PhysicsWorld::OnPhysicsStep(float step) {
    Impl& s = *_impl;
    // Comes first because it may mark bodies outside the frame for the teleport loop below.
    s.FollowFrame();
    const uint64_t frameVersion = s.FrameVersion();
    for (size_t i = 0; i < s.links.size(); ++i) {
        BodyLink& link = *s.links[i];
        // Under the frame, a node whose version rose only with the frame's kept its pose in the frame.
        const uint64_t expected = link.inFrame ? frameVersion - link.frameVersion : 0;
        // Say a link was synced at node version 7 and frame version 3. If turning the level brings
        // them to 9 and 5, both rose by 2 and the body stays; a node at 10 was also moved by
        // itself and is teleported. Outside the frame, any rise counts.
        if (link.teleport || link.node->TransformVersion() - link.version != expected) s.Teleport(link);
    }
    s.world.Step(step, s.velocityIterations, s.positionIterations);
    s.lastParent.node = nullptr; // nodes may have come and gone since the last write-back
    for (BodyLink* link : s.links)
        if (link->body->GetType() != b2_staticBody && link->body->IsAwake()) s.WriteBack(*link);
    // Last, so handlers see the poses of this step on the nodes and find the world unlocked.
    s.Dispatch();
}

RaycastHit PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                                 bool includeTriggers) const {
    RaycastHit hit;
    if (!Finite(origin) || !Finite(direction) || !std::isfinite(distance) || distance <= 0) return hit;
    const Vec2 dir = direction.Normalized();
    // Box2D asserts on a ray without length, so a zero direction returns the empty hit.
    if (dir.SqrLength() == 0) return hit;
    struct Callback : b2RayCastCallback {
        RaycastHit* hit;
        const SimulationFrame* frame;
        uint32_t mask;
        bool triggers;
        float length;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            Collider* c = ColliderOf(f);
            // Returning -1 ignores this fixture and lets the ray go on. A collider on layer 3
            // needs bit 3, the value 8, in the mask.
            if (!c || (f->IsSensor() && !triggers) || !((mask >> c->Layer()) & 1u)) return -1;
            hit->collider = c;
            hit->point = frame->PointOut(point);
            hit->normal = frame->VectorOut(normal);
            hit->distance = fraction * length;
            // Cuts the ray off at this hit, so a later report can only be nearer and the last one
            // stored is the nearest. With length 10, a hit at 0.8 followed by one at 0.3 ends with
            // a distance of 3.
            return fraction;
        }
    } cb;
    cb.hit = &hit;
    cb.frame = &_impl->frame;
    cb.mask = layerMask;
    cb.triggers = includeTriggers;
    cb.length = distance;
    _impl->world.RayCast(&cb, _impl->frame.PointIn(origin), _impl->frame.PointIn(origin + dir * distance));
    return hit;
}

namespace {

// Each collider once whose fixture lies in the box on the mask's layers (sensors only with `triggers`) and
// passes `touches`.
template <class Touches>
std::vector<Collider*> CollidersIn(const b2World& world, const b2AABB& box, uint32_t mask, bool triggers,
                                   Touches touches) {
    struct Callback final : b2QueryCallback {
        Callback(uint32_t m, bool t, Touches& f) : mask(m), triggers(t), touches(f) {}
        std::vector<Collider*> found;
        uint32_t mask;
        bool triggers;
        Touches& touches;
        bool ReportFixture(b2Fixture* f) override {
            Collider* c = ColliderOf(f);
            if (!c || (f->IsSensor() && !triggers) || !((mask >> c->Layer()) & 1u)) return true;
            // The cheap lookup goes first, so a collider already found skips the exact test. One
            // whose first fixture failed can still get in through another.
            if (std::find(found.begin(), found.end(), c) == found.end() && touches(*f)) found.push_back(c);
            return true;
        }
    } cb(mask, triggers, touches);
    world.QueryAABB(&cb, box);
    // The list is a member of the callback, so it would be copied without the explicit move.
    return std::move(cb.found);
}

} // namespace

std::vector<Collider*> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask,
                                                      bool includeTriggers) const {
    if (!Finite(center) || !std::isfinite(radius) || radius <= 0) return {};
    b2CircleShape circle;
    circle.m_radius = radius;
    const b2Vec2 local = _impl->frame.PointIn(center);
    b2Transform at;
    at.Set(local, 0);
    b2AABB box;
    box.lowerBound = {local.x - radius, local.y - radius};
    box.upperBound = {local.x + radius, local.y + radius};
    // The box only picks candidates. For radius 1 around the origin, a shape touching just the
    // corner at (0.9, 0.9) is in the box but about 1.27 away, so each child is tested exactly;
    // chains have one child per segment.
    return CollidersIn(_impl->world, box, layerMask, includeTriggers, [&](const b2Fixture& f) {
        const b2Shape* shape = f.GetShape();
        for (int child = 0; child < shape->GetChildCount(); ++child)
            if (b2TestOverlap(&circle, 0, shape, child, at, f.GetBody()->GetTransform())) return true;
        return false;
    });
}

namespace {

// Static geometry, bodies moved only by code, and bodies pinned in place: what a contact cannot push.
bool Immovable(b2Body& body) {
    if (body.GetType() != b2_dynamicBody) return true;
    const auto* link = reinterpret_cast<const BodyLink*>(body.GetUserData().pointer);
    // Both position bits must be set: a body with only x frozen can still be pushed along y.
    return link && link->rigidbody && (link->rigidbody->Constraints() & FREEZE_POSITION) == FREEZE_POSITION;
}

// Whether a shape placed at `at` sinks into the fixture deeper than the tolerance. Core shapes are compared,
// so the depth inside the rounded skins can be told.
bool SinksInto(const b2Shape& shape, const b2Transform& at, const b2Fixture& other, float tolerance) {
    for (int child = 0; child < other.GetShape()->GetChildCount(); ++child) {
        b2DistanceInput input;
        input.proxyA.Set(&shape, 0);
        input.proxyB.Set(other.GetShape(), child);
        input.transformA = at;
        input.transformB = other.GetBody()->GetTransform();
        input.useRadii = false;
        b2SimplexCache cache;
        // Marks the cache as empty, as b2Distance reads it for a starting guess.
        cache.count = 0;
        b2DistanceOutput out;
        b2Distance(&out, &cache, &input);
        // For two circles of radius 1 with centres 1.9 apart the depth is 0.1, which counts at
        // tolerance 0.05 but not at 0.2. Once the cores themselves touch, the distance is 0 and
        // tells no depth, so that counts at any tolerance.
        const float depth = input.proxyA.m_radius + input.proxyB.m_radius - out.distance;
        if (out.distance < 10.0f * b2_epsilon || depth > tolerance) return true;
    }
    return false;
}

} // namespace

bool PhysicsWorld::BodyOverlapsAt(const Rigidbody2D& body, Vec2 position, float degrees, uint32_t layerMask,
                                  float tolerance, OverlapWith with) const {
    const BodyLink* link = body._link;
    // A body not built yet, one from another physics world and a pose that is not finite all
    // answer false, the same as a free place.
    if (!link || link->owner != _impl.get() || !Finite(position) || !std::isfinite(degrees)) return false;
    // The frame as FollowFrame last read it, which is the one the bodies' coordinates are
    // expressed in.
    const SimulationFrame& frame = _impl->frame;
    const b2Transform at(frame.PointIn(position), b2Rot((degrees - frame.degrees) * DEG2RAD));
    struct Callback : b2QueryCallback {
        const b2Body* self;
        b2Fixture* mine;
        const b2Transform* at;
        const CollisionMatrix* matrix;
        uint32_t mask;
        float tolerance;
        bool immovableOnly;
        bool overlaps = false;
        bool ReportFixture(b2Fixture* f) override {
            const Collider* c = ColliderOf(f);
            const Collider* own = ColliderOf(mine);
            if (!c || !own || f->GetBody() == self || f->IsSensor() || !((mask >> c->Layer()) & 1u) ||
                !matrix->Collides(own->Layer(), c->Layer()) || (immovableOnly && !Immovable(*f->GetBody())))
                return true;
            overlaps = SinksInto(*mine->GetShape(), *at, *f, tolerance);
            // False ends the query at the first overlap, and the loop over the body's own fixtures
            // stops on the same flag.
            return !overlaps;
        }
    } cb;
    cb.self = link->body;
    cb.at = &at;
    cb.matrix = &_impl->matrix;
    cb.mask = layerMask;
    cb.tolerance = std::max(0.0f, tolerance);
    cb.immovableOnly = with == OverlapWith::Immovable;
    for (b2Fixture* mine = link->body->GetFixtureList(); mine && !cb.overlaps; mine = mine->GetNext()) {
        if (mine->IsSensor() || !ColliderOf(mine)) continue;
        cb.mine = mine;
        b2AABB box;
        mine->GetShape()->ComputeAABB(&box, at, 0);
        _impl->world.QueryAABB(&cb, box);
    }
    return cb.overlaps;
}

std::vector<Collider*> PhysicsWorld::OverlapPolygonAll(const std::vector<Vec2>& worldPoints, uint32_t layerMask,
                                                       float tolerance) const {
    // The upper limit is Box2D's vertex limit, which also sizes the array below.
    if (worldPoints.size() < 3 || worldPoints.size() > b2_maxPolygonVertices) return {};
    b2Vec2 local[b2_maxPolygonVertices];
    for (size_t i = 0; i < worldPoints.size(); ++i) {
        if (!Finite(worldPoints[i])) return {};
        local[i] = _impl->frame.PointIn(worldPoints[i]);
    }
    // Box2D asserts on a hull it cannot build: points that weld together or enclose no area cover nothing.
    const int32 count = static_cast<int32>(worldPoints.size());
    float twiceArea = 0;
    for (int32 i = 0; i < count; ++i) {
        const b2Vec2 a = local[i], b = local[(i + 1) % count];
        // Sums twice the signed area: a unit square gives 2 or -2 depending on winding, hence the
        // absolute value below, and three points on a line give 0.
        twiceArea += b2Cross(a, b);
        for (int32 j = i + 1; j < count; ++j)
            if (b2DistanceSquared(a, local[j]) < b2_linearSlop * b2_linearSlop) return {};
    }
    if (std::abs(twiceArea) < 1e-4f) return {};
    b2PolygonShape polygon;
    // Box2D builds the convex hull of the points, so a dent in the outline is filled in.
    polygon.Set(local, count);
    const b2Transform at(b2Vec2_zero, b2Rot(0));
    b2AABB box;
    polygon.ComputeAABB(&box, at, 0);
    return CollidersIn(_impl->world, box, layerMask, false, [&, depth = std::max(0.0f, tolerance)](const b2Fixture& f) {
        return SinksInto(polygon, at, f, depth);
    });
}

Collider* PhysicsWorld::OverlapCircle(Vec2 center, float radius, uint32_t layerMask, bool includeTriggers) const {
    auto all = OverlapCircleAll(center, radius, layerMask, includeTriggers);
    // The first in the order of the tree query, not the nearest to the centre.
    return all.empty() ? nullptr : all.front();
}

} // namespace engine::physics
