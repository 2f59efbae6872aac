/*
 * Keeps a body's tuning values in its own fields and mirrors them into a Box2D body while the
 * component is enabled. The setters work before that too: they store the value and pass it on only
 * when _link is set, then OnEnabled replays the fields into a new body and OnDisabled reads the
 * velocities back. Linear values are in world space here but in the simulation frame inside Box2D,
 * so they cross over through VectorIn, VectorOut and PointOut. Type and constraints both go
 * through ApplyConstraints, which rebuilds the joint holding a frozen body.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsInternal.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {

namespace {
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
} // namespace

Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::OnEnabled() {
    auto* pw = GetWorld().GetSystem<PhysicsWorld>();
    if (!pw) {
        Log::Error("{}: Rigidbody2D needs a PhysicsWorld system in the world", GetNode().Path());
        return;
    }
    // Created dynamic whatever the type is; ApplyConstraints below sets the real one. It has to
    // follow the velocities, because a body that turns static loses them.
    _link = pw->Internal().CreateLink(GetNode(), this, b2_dynamicBody);
    if (!_link) return;
    b2Body* b = _link->body;
    b->SetGravityScale(_gravityScale);
    b->SetLinearDamping(_linearDamping);
    b->SetAngularDamping(_angularDamping);
    b->SetBullet(_bullet);
    b->SetLinearVelocity(_link->owner->frame.VectorIn(_velocity));
    b->SetAngularVelocity(_angularVelocity * DEG2RAD);
    ApplyConstraints(); // clears frozen velocity components
    // Colliders that came first sit on static bodies of their own; move them onto this one.
    for (Collider* c : GetNode().GetComponents<Collider>())
        if (c->IsActiveAndEnabled() && c->IsSimulated()) {
            c->Detach();
            c->Attach();
        }
}

void Rigidbody2D::OnDisabled() {
    if (!_link) return;
    // Saved in world space before the link goes, so enabling again resumes the motion even if the
    // frame has turned meanwhile.
    _velocity = _link->owner->frame.VectorOut(_link->body->GetLinearVelocity());
    _angularVelocity = _link->body->GetAngularVelocity() * RAD2DEG;
    // A copy, because the second loop still needs the list after the link is gone.
    std::vector<Collider*> colliders = _link->colliders;
    for (Collider* c : colliders) c->Detach();
    if (auto* pw = GetWorld().GetSystem<PhysicsWorld>()) pw->Internal().DestroyLink(_link);
    _link = nullptr;
    // Colliders still wanted stay in the world as static geometry.
    for (Collider* c : colliders)
        if (c->IsActiveAndEnabled() && !c->IsDestroying() && GetNode().IsActiveInHierarchy()) c->Attach();
}

void Rigidbody2D::SetType(BodyType type) {
    _type = type;
    if (_link) ApplyConstraints();
}

Vec2 Rigidbody2D::Position() const {
    return _link ? _link->owner->frame.PointOut(_link->body->GetPosition()) : GetNode().Position().XY();
}

float Rigidbody2D::Rotation() const {
    // Box2D angles add up without wrapping, so the sum is brought back into range: a frame at 90
    // and a body at 300 give 390, reported as 30.
    return DeltaAngle(0,
                      _link ? _link->owner->frame.degrees + _link->body->GetAngle() * RAD2DEG : GetNode().Rotation());
}

void Rigidbody2D::SetPosition(Vec2 p) {
    if (!Finite(p)) {
        Log::Error("{}: Rigidbody2D position must be finite", GetNode().Path());
        return;
    }
    Node& node = GetNode();
    node.SetPosition(Vec3(p, node.Position().z));
    // The body itself does not move here. Position() reads the body, so it reports the old place
    // until the physics world acts on this flag.
    if (_link) _link->teleport = true;
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!std::isfinite(degrees)) {
        Log::Error("{}: Rigidbody2D rotation must be finite", GetNode().Path());
        return;
    }
    GetNode().SetRotation(degrees);
    if (_link) _link->teleport = true;
}

Vec2 Rigidbody2D::Velocity() const {
    return _link ? _link->owner->frame.VectorOut(_link->body->GetLinearVelocity()) : _velocity;
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    if (!Finite(v)) {
        Log::Error("{}: Rigidbody2D velocity must be finite", GetNode().Path());
        return;
    }
    // Constraints name world axes, so components are cleared before the vector is turned into the
    // frame: with X frozen, (3, 4) becomes (0, 4) first.
    if (_constraints & FREEZE_POSITION_X) v.x = 0;
    if (_constraints & FREEZE_POSITION_Y) v.y = 0;
    _velocity = v;
    if (_link && _link->body->GetType() != b2_staticBody)
        _link->body->SetLinearVelocity(_link->owner->frame.VectorIn(v));
}

float Rigidbody2D::AngularVelocity() const {
    return _link ? _link->body->GetAngularVelocity() * RAD2DEG : _angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float dps) {
    if (!std::isfinite(dps)) {
        Log::Error("{}: Rigidbody2D angular velocity must be finite", GetNode().Path());
        return;
    }
    if (_constraints & FREEZE_ROTATION) dps = 0;
    _angularVelocity = dps;
    if (_link && _link->body->GetType() != b2_staticBody) _link->body->SetAngularVelocity(dps * DEG2RAD);
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!std::isfinite(scale)) {
        Log::Error("{}: Rigidbody2D gravity scale must be finite", GetNode().Path());
        return;
    }
    _gravityScale = scale;
    if (_link) _link->body->SetGravityScale(scale);
}

void Rigidbody2D::SetLinearDamping(float d) {
    if (!std::isfinite(d) || d < 0) {
        Log::Error("{}: Rigidbody2D linear damping must be zero or more", GetNode().Path());
        return;
    }
    _linearDamping = d;
    if (_link) _link->body->SetLinearDamping(d);
}

void Rigidbody2D::SetAngularDamping(float d) {
    if (!std::isfinite(d) || d < 0) {
        Log::Error("{}: Rigidbody2D angular damping must be zero or more", GetNode().Path());
        return;
    }
    _angularDamping = d;
    if (_link) _link->body->SetAngularDamping(d);
}

void Rigidbody2D::SetBullet(bool bullet) {
    _bullet = bullet;
    if (_link) _link->body->SetBullet(bullet);
}

void Rigidbody2D::SetConstraints(uint32_t constraints) {
    // Unknown bits are dropped: 13 keeps only 5, which is X and rotation.
    _constraints = static_cast<int>(constraints & FREEZE_ALL);
    if (_link) ApplyConstraints();
}

float Rigidbody2D::Mass() const { return _link ? _link->body->GetMass() : 0; }

void Rigidbody2D::AddForce(Vec2 f) {
    // Silently ignored when not simulated or not finite. The flag wakes a sleeping body, which
    // would otherwise not respond.
    if (_link && Finite(f)) _link->body->ApplyForceToCenter(_link->owner->frame.VectorIn(f), true);
}
void Rigidbody2D::AddImpulse(Vec2 i) {
    if (_link && Finite(i)) _link->body->ApplyLinearImpulseToCenter(_link->owner->frame.VectorIn(i), true);
}
void Rigidbody2D::AddTorque(float t) {
    if (_link && std::isfinite(t)) _link->body->ApplyTorque(t, true);
}
// Projects each solid shape onto the direction and keeps the farthest point. The frame plays no
// part, as direction and angle are both in world space. A box with corners at (±0.5, ±1), turned
// to 90 and measured along (1, 0), reaches 1 plus its shape radius.
float Rigidbody2D::ReachAlong(Vec2 direction, float degrees) const {
    if (!_link || !Finite(direction) || !std::isfinite(degrees) || direction.SqrLength() == 0) return 0;
    // Shapes are in body space; turning the direction into it spares turning every vertex.
    const Vec2 d = direction.Normalized().Rotated(-degrees);
    float reach = 0;
    // The first shape must replace the initial 0 instead of being compared with it, since a reach
    // can be negative: a lone circle of radius 0.5 centred 2 behind the position gives -2 + 0.5 =
    // -1.5.
    bool any = false;
    for (b2Fixture* f = _link->body->GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor()) continue;
        const b2Shape* shape = f->GetShape();
        float best = -INFINITY;
        switch (shape->GetType()) {
        case b2Shape::e_circle: {
            const b2Vec2 c = static_cast<const b2CircleShape*>(shape)->m_p;
            best = d.x * c.x + d.y * c.y;
            break;
        }
        case b2Shape::e_polygon: {
            const auto* polygon = static_cast<const b2PolygonShape*>(shape);
            for (int i = 0; i < polygon->m_count; ++i)
                best = std::max(best, d.x * polygon->m_vertices[i].x + d.y * polygon->m_vertices[i].y);
            break;
        }
        case b2Shape::e_chain: {
            const auto* chain = static_cast<const b2ChainShape*>(shape);
            for (int i = 0; i < chain->m_count; ++i)
                best = std::max(best, d.x * chain->m_vertices[i].x + d.y * chain->m_vertices[i].y);
            break;
        }
        default:
            // Continues the fixture loop, not the switch, so an unhandled shape such as a single
            // edge adds nothing to the result.
            continue;
        }
        // The full radius for a circle, the thin skin Box2D puts around polygons and chains.
        best += shape->m_radius;
        reach = any ? std::max(reach, best) : best;
        any = true;
    }
    return any ? reach : 0;
}

bool Rigidbody2D::IsAwake() const { return _link && _link->body->IsAwake(); }
void Rigidbody2D::WakeUp() {
    if (_link) _link->body->SetAwake(true);
}

void Rigidbody2D::DestroyFreezeJoint() {
    if (!_link || !_link->freezeJoint) return;
    if (auto* pw = GetWorld().GetSystem<PhysicsWorld>()) pw->Internal().world.DestroyJoint(_link->freezeJoint);
    _link->freezeJoint = nullptr;
}

// Brings the Box2D body in line with _type and _constraints; it can run again at any time. The old
// joint goes first, so a body never has two and a new one pins it where it is now.
void Rigidbody2D::ApplyConstraints() {
    if (!_link) return;
    DestroyFreezeJoint();
    auto* pw = GetWorld().GetSystem<PhysicsWorld>();
    if (!pw) return;
    b2Body* b = _link->body;
    const bool dynamic = _type == BodyType::Dynamic;
    const bool all = (_constraints & FREEZE_ALL) == FREEZE_ALL;
    // A body frozen on every axis stays dynamic, pinned with its rotation fixed: Box2D gives a kinematic
    // body no contacts with static ones, so it would fall out of every trigger area it rests in.
    b2BodyType wanted = _type == BodyType::Static      ? b2_staticBody
                        : _type == BodyType::Kinematic ? b2_kinematicBody
                                                       : b2_dynamicBody;
    if (b->GetType() != wanted) b->SetType(wanted);
    // Other types get no joint; their constraint bits only zero components in the velocity
    // setters.
    if (!dynamic) return;
    if (all) b->SetAngularVelocity(0);
    const bool fx = _constraints & FREEZE_POSITION_X, fy = _constraints & FREEZE_POSITION_Y;
    // Box2D zeroes the spin when this flag changes, so a released body starts turning from rest.
    b->SetFixedRotation(_constraints & FREEZE_ROTATION);
    const SimulationFrame& frame = pw->Internal().frame;
    // Cleared in world space and turned back: in a frame turned by 90 degrees, world X is the
    // simulation's Y, and clearing x directly would stop the wrong axis.
    Vec2 v = frame.VectorOut(b->GetLinearVelocity());
    if (fx) v.x = 0;
    if (fy) v.y = 0;
    b->SetLinearVelocity(frame.VectorIn(v));
    auto& world = pw->Internal().world;
    b2Body* anchor = pw->Internal().anchor;
    if (fx && fy) {
        b2RevoluteJointDef def;
        // Pins the centre but lets the body turn; when every axis is frozen, the fixed rotation
        // above stops that too.
        def.Initialize(anchor, b, b->GetPosition());
        _link->freezeJoint = world.CreateJoint(&def);
    } else if (fx || fy) {
        b2WheelJointDef def;
        // The joint axis is the direction left free, so freezing X passes (0, 1).
        def.Initialize(anchor, b, b->GetPosition(), frame.VectorIn(fx ? Vec2{0, 1} : Vec2{1, 0}));
        // Without a spring the body slides along the free axis with nothing pulling it back to
        // where it was frozen.
        def.stiffness = 0;
        def.damping = 0;
        _link->freezeJoint = world.CreateJoint(&def);
    }
}

} // namespace engine::physics
