#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

class b2Fixture;

namespace engine::assets {
class ComponentRegistry;
}

namespace engine::physics {

class PhysicsWorld;
class Rigidbody2D;
struct BodyLink;

/// Neutral shape description a collider hands to the bridge, in node-local units (offset applied).
struct ShapeDesc {
    enum class Kind { Circle, Polygon, ChainLoop };
    Kind kind = Kind::Circle;
    Vec2 center{};            // circle
    float radius = 0;         // circle
    std::vector<Vec2> points; // polygon (3-8, convex) or closed chain (solid on the left of each edge)
};

/// Base of every collider. It joins the Rigidbody2D on its own node; a collider on a node without one
/// gets a static body of its own that follows the node. Sizes are in world units: node scale does
/// not resize colliders. Properties may change at run time; the shapes are rebuilt.
class Collider : public Component {
public:
    ~Collider() override;

    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);
    float Density() const { return _density; }
    void SetDensity(float density);
    float Friction() const { return _friction; }
    void SetFriction(float friction);
    float Restitution() const { return _restitution; }
    void SetRestitution(float restitution);
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    /// Physics layer 0-31; the world's collision matrix decides which layers meet.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    Rigidbody2D* AttachedRigidbody() const;
    /// True while the collider takes part in the simulation (enabled, valid shapes, a physics world).
    bool IsSimulated() const { return !_fixtures.empty(); }
    /// Whether a world point lies inside one of the shapes.
    bool OverlapPoint(Vec2 worldPoint) const;

protected:
    Collider() = default;
    /// Fills the shapes; on bad data returns false with the field and what is wrong in error.
    virtual bool BuildShapes(std::vector<ShapeDesc>& out, std::string& error) const = 0;
    /// Short type name for messages.
    virtual const char* TypeName() const = 0;
    /// Rebuilds the shapes after a geometry change (subclass setters call it).
    void Rebuild();
    /// Logs a bad value of a field, naming the node.
    void ReportBadField(const std::string& what) const;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld;
    friend void RegisterPhysicsComponents(assets::ComponentRegistry& registry);
    friend class Rigidbody2D;
    void Attach();
    void Detach();

    Vec2 _offset{};
    float _density = 1;
    float _friction = 0.4f;
    float _restitution = 0;
    bool _isTrigger = false;
    int _layer = 0;

    BodyLink* _link = nullptr;
    bool _ownsLink = false;
    std::vector<b2Fixture*> _fixtures;
};

} // namespace engine::physics
