/*
 * Stores a capsule's size and direction and rebuilds the shapes through the Collider base whenever
 * either one changes.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine::assets {
class ComponentRegistry;
}

namespace engine::physics {

enum class CapsuleDirection { Vertical, Horizontal };

/// A capsule filling the given full size: two half circles joined by a box, along its direction.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(Vec2 size = {0.5f, 1}, CapsuleDirection direction = CapsuleDirection::Vertical)
        : _size(size), _direction(direction) {}
    Vec2 Size() const { return _size; }
    // The value is stored unchecked. A bad size is logged during the rebuild and leaves an enabled
    // collider without shapes until a good one is set.
    void SetSize(Vec2 size) {
        _size = size;
        Rebuild();
    }
    CapsuleDirection Direction() const { return _direction; }
    void SetDirection(CapsuleDirection d) {
        _direction = d;
        Rebuild();
    }

protected:
    bool BuildShapes(std::vector<ShapeDesc>& out, std::string& error) const override;
    const char* TypeName() const override { return "CapsuleCollider"; }

private:
    // Registration needs pointers to the private members below.
    friend void RegisterPhysicsComponents(assets::ComponentRegistry& registry);
    Vec2 _size;
    CapsuleDirection _direction;
};

} // namespace engine::physics
