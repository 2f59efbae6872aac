#pragma once
#include "engine/physics/Collider.h"

namespace engine::assets {
class ComponentRegistry;
}

namespace engine::physics {

/// A convex polygon of 3 to 8 points in the node frame (offset added), in either winding.
class PolygonCollider final : public Collider {
public:
    explicit PolygonCollider(std::vector<Vec2> points = {}) : _points(std::move(points)) {}
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points) {
        _points = std::move(points);
        Rebuild();
    }

protected:
    bool BuildShapes(std::vector<ShapeDesc>& out, std::string& error) const override;
    const char* TypeName() const override { return "PolygonCollider"; }

private:
    friend void RegisterPhysicsComponents(assets::ComponentRegistry& registry);
    std::vector<Vec2> _points;
};

} // namespace engine::physics
