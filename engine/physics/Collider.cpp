/*
 * Turns a collider's settings into Box2D fixtures and takes them away again. Attach checks the
 * fields, asks the subclass for shapes through BuildShapes, validates those, then creates fixtures
 * on the rigidbody's body or on a static body of its own. Detach undoes this, and Rebuild runs
 * both after a setter has stored a new value. A non-null _link means attached, and _ownsLink
 * decides whether Detach destroys the whole body or just this collider's fixtures.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {

namespace {

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Box2D checks its input only with debug asserts; everything it is given passes through here first.
bool ValidateShape(const ShapeDesc& s, std::string& error) {
    switch (s.kind) {
    case ShapeDesc::Kind::Circle:
        if (!Finite(s.center)) return error = "offset is not finite", false;
        if (!std::isfinite(s.radius) || s.radius <= 0) return error = "radius must be positive", false;
        return true;
    case ShapeDesc::Kind::Polygon: {
        const size_t n = s.points.size();
        // The upper limit also protects the fixed array of b2_maxPolygonVertices points that
        // Attach fills.
        if (n < 3 || n > static_cast<size_t>(b2_maxPolygonVertices))
            return error = "polygon needs 3 to 8 points, has " + std::to_string(n), false;
        for (auto& p : s.points)
            if (!Finite(p)) return error = "polygon point is not finite", false;
        float turn = 0, area = 0;
        for (size_t i = 0; i < n; ++i) {
            // Looks at each corner a, b, c with wrap-around. The cross product's sign tells which
            // way the outline turns at b, and a sign that differs from the previous corner means a
            // dent. Either winding passes.
            Vec2 a = s.points[i], b = s.points[(i + 1) % n], c = s.points[(i + 2) % n];
            if ((b - a).Length() < b2_linearSlop) return error = "polygon points are too close together", false;
            const float cross = Vec2::Cross(b - a, c - b);
            if (std::fabs(cross) < 1e-6f) return error = "polygon has three points in a line", false;
            if (turn != 0 && (cross > 0) != (turn > 0)) return error = "polygon is not convex", false;
            turn = cross;
            area += Vec2::Cross(a, b);
        }
        // The summed cross products are twice the signed area: a unit square gives 2 or -2, so the
        // value is halved and its sign dropped.
        if (std::fabs(area) * 0.5f < 1e-4f) return error = "polygon has no area", false;
        return true;
    }
    case ShapeDesc::Kind::ChainLoop: {
        const size_t n = s.points.size();
        if (n < 3) return error = "outline needs at least 3 points", false;
        for (size_t i = 0; i < n; ++i) {
            if (!Finite(s.points[i])) return error = "outline point is not finite", false;
            // If the next point is not finite this comparison is false, and the next pass reports
            // that point.
            if ((s.points[(i + 1) % n] - s.points[i]).Length() < b2_linearSlop)
                return error = "outline points are too close together", false;
        }
        return true;
    }
    }
    return false;
}

} // namespace

// The fixtures hold a raw pointer to this object, so they must be gone before it is.
Collider::~Collider() { Detach(); }

void Collider::SetOffset(Vec2 offset) {
    _offset = offset;
    Rebuild();
}
void Collider::SetDensity(float density) {
    _density = density;
    Rebuild();
}
void Collider::SetFriction(float friction) {
    _friction = friction;
    Rebuild();
}
void Collider::SetRestitution(float restitution) {
    _restitution = restitution;
    Rebuild();
}
void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    Rebuild();
}
void Collider::SetLayer(int layer) {
    if (!CollisionMatrix::IsValidLayer(layer)) {
        ReportBadField("layer " + std::to_string(layer) + " is outside 0-31");
        return;
    }
    _layer = layer;
    // Attach does not copy the layer into the fixtures, so no rebuild is needed; Refilter makes
    // Box2D reconsider the pairs they are in.
    for (b2Fixture* f : _fixtures) f->Refilter();
}

Rigidbody2D* Collider::AttachedRigidbody() const { return _link ? _link->rigidbody : nullptr; }

bool Collider::OverlapPoint(Vec2 p) const {
    if (!_link) return false;
    // Fixtures are placed in the owner's physics frame, so the world point is converted into it
    // first.
    const b2Vec2 local = _link->owner->frame.PointIn(p);
    for (b2Fixture* f : _fixtures)
        if (f->TestPoint(local)) return true;
    return false;
}

void Collider::ReportBadField(const std::string& what) const {
    Log::Error("{}: {} {}", GetNode().Path(), TypeName(), what);
}

void Collider::Rebuild() {
    // While inactive there is nothing to replace; OnEnabled will attach with the stored values.
    if (!IsActiveAndEnabled()) return;
    Detach();
    Attach();
}

void Collider::OnEnabled() { Attach(); }
void Collider::OnDisabled() { Detach(); }

void Collider::Attach() {
    // The _link test makes a repeated call harmless, as a second pass would add duplicate
    // fixtures.
    if (_link || !IsActiveAndEnabled() || IsDestroying()) return;
    auto* pw = GetWorld().GetSystem<PhysicsWorld>();
    if (!pw) {
        Log::Error("{}: {} needs a PhysicsWorld system in the world", GetNode().Path(), TypeName());
        return;
    }
    // Every check comes before a link is taken or created, so a bad field leaves the collider
    // fully detached, with no half-built body.
    if (!Finite(_offset)) return ReportBadField("offset is not finite");
    if (!std::isfinite(_density) || _density < 0) return ReportBadField("density must be zero or more");
    if (!std::isfinite(_friction) || _friction < 0) return ReportBadField("friction must be zero or more");
    if (!std::isfinite(_restitution) || _restitution < 0) return ReportBadField("restitution must be zero or more");
    std::vector<ShapeDesc> shapes;
    std::string error;
    if (!BuildShapes(shapes, error)) return ReportBadField(error);
    for (auto& s : shapes)
        if (!ValidateShape(s, error)) return ReportBadField(error);
    if (shapes.empty()) return;

    auto& impl = pw->Internal();
    Rigidbody2D* rb = GetComponent<Rigidbody2D>();
    // A rigidbody that has no link yet counts as absent, and the collider then gets a static body.
    if (rb && rb->_link) {
        _link = rb->_link;
        _ownsLink = false;
    } else {
        _link = impl.CreateLink(GetNode(), nullptr, b2_staticBody);
        if (!_link) return;
        _ownsLink = true;
    }
    b2FixtureDef def;
    def.density = _density;
    def.friction = _friction;
    def.restitution = _restitution;
    def.isSensor = _isTrigger;
    // This pointer is the way back from a Box2D fixture to its collider.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    for (auto& s : shapes) {
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2ChainShape chain;
        switch (s.kind) {
        case ShapeDesc::Kind::Circle:
            circle.m_p = ToB2(s.center);
            circle.m_radius = s.radius;
            def.shape = &circle;
            break;
        case ShapeDesc::Kind::Polygon: {
            b2Vec2 pts[b2_maxPolygonVertices];
            for (size_t i = 0; i < s.points.size(); ++i) pts[i] = ToB2(s.points[i]);
            polygon.Set(pts, static_cast<int32>(s.points.size()));
            def.shape = &polygon;
            break;
        }
        case ShapeDesc::Kind::ChainLoop: {
            std::vector<b2Vec2> pts;
            pts.reserve(s.points.size());
            for (auto& p : s.points) pts.push_back(ToB2(p));
            chain.CreateLoop(pts.data(), static_cast<int32>(pts.size()));
            def.shape = &chain;
            break;
        }
        }
        // CreateFixture clones the shape, so the locals above may go out of scope after each pass
        // and def can be reused for the next shape.
        _fixtures.push_back(_link->body->CreateFixture(&def));
    }
    _link->colliders.push_back(this);
}

void Collider::Detach() {
    if (!_link) return;
    auto& cols = _link->colliders;
    // Must come before DestroyLink, since the list belongs to the link.
    cols.erase(std::remove(cols.begin(), cols.end(), this), cols.end());
    auto* pw = GetWorld().GetSystem<PhysicsWorld>();
    // Counted before the teardown because destroying fixtures ends their contacts, which can queue
    // further events. ForgetDying receives this count as the boundary between earlier events and
    // those added here.
    const size_t queued = pw ? pw->Internal().events.size() : 0;
    if (_ownsLink) {
        if (pw) pw->Internal().DestroyLink(_link);
    } else {
        // The body belongs to the rigidbody and may carry other colliders, so it stays.
        for (b2Fixture* f : _fixtures) _link->body->DestroyFixture(f); // ends its contacts
    }
    _fixtures.clear();
    _link = nullptr;
    _ownsLink = false;
    if (pw && IsDestroying()) pw->Internal().ForgetDying(this, queued);
}

} // namespace engine::physics
