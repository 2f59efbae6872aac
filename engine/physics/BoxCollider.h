#pragma once
#include "engine/physics/Collider.h"

namespace engine::assets {
class ComponentRegistry;
}

namespace engine::physics {

/// An axis-aligned box (in the node frame) of the given full size about the offset.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}) : _size(size) {}
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) {
        _size = size;
        Rebuild();
    }

protected:
    bool BuildShapes(std::vector<ShapeDesc>& out, std::string& error) const override;
    const char* TypeName() const override { return "BoxCollider"; }

private:
    friend void RegisterPhysicsComponents(assets::ComponentRegistry& registry);
    Vec2 _size;
};

} // namespace engine::physics
