/*
 * Stores a circle's radius and rebuilds its shape through the Collider base when it changes.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine::assets {
class ComponentRegistry;
}

namespace engine::physics {

/// A circle of the given radius about the offset.
class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : _radius(radius) {}
    float Radius() const { return _radius; }
    // On a disabled collider this only stores the radius; the shape is built from it when the
    // collider is next enabled.
    void SetRadius(float radius) {
        _radius = radius;
        Rebuild();
    }

protected:
    bool BuildShapes(std::vector<ShapeDesc>& out, std::string& error) const override;
    const char* TypeName() const override { return "CircleCollider"; }

private:
    friend void RegisterPhysicsComponents(assets::ComponentRegistry& registry);
    float _radius;
};

} // namespace engine::physics
