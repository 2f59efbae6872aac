#pragma once
#include "engine/core/Math.h"

#include <array>
#include <cstdint>

namespace engine::physics {

class Collider;

inline constexpr uint32_t ALL_LAYERS = 0xFFFFFFFFu;
inline constexpr int LAYER_COUNT = 32;

/// One side's view of a touching pair of solid colliders, handed to OnCollisionEnter/Exit.
struct Collision {
    /// The collider that was hit (on the other node).
    Collider* other = nullptr;
    /// The collider of the receiving node that took part.
    Collider* self = nullptr;
    /// Up to two world contact points; none when the pair separated without a manifold.
    std::array<Vec2, 2> points{};
    int pointCount = 0;
    /// Unit normal pointing from the other collider toward this one (a crate on a floor sees (0, 1)).
    Vec2 normal{};
    /// Velocity of this body minus that of the other, at the first contact point (or the centres).
    Vec2 relativeVelocity{};
};

/// Result of a ray cast.
struct RaycastHit {
    Collider* collider = nullptr;
    Vec2 point{};
    Vec2 normal{};
    /// Distance from the ray's origin to the point.
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

} // namespace engine::physics
