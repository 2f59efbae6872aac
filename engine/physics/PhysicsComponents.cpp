/*
 * Tells the component registry which physics components exist and which of their private members
 * content can set. Each collider type gets the shared Collider fields first and then its own. The
 * function is a friend of these classes, which is what lets it take pointers to private members.
 * Such pointers reach the members without going through the setters, so no Rebuild follows from
 * them, and values such as density or size are checked when the collider attaches.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsFrame.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TileMapCollider.h"

namespace engine::physics {

void RegisterPhysicsComponents(assets::ComponentRegistry& registry) {
    // A template lambda, so that one field list serves every collider type. The casts turn
    // pointers to Collider members into pointers to members of T, the type being registered.
    auto ColliderFields = []<class T>(assets::ComponentType<T>& type) {
        type.Field("_offset", static_cast<Vec2 T::*>(&Collider::_offset))
            .Field("_density", static_cast<float T::*>(&Collider::_density))
            .Field("_friction", static_cast<float T::*>(&Collider::_friction))
            .Field("_restitution", static_cast<float T::*>(&Collider::_restitution))
            .Field("_isTrigger", static_cast<bool T::*>(&Collider::_isTrigger))
            .Field("_layer", static_cast<int T::*>(&Collider::_layer));
    };
    registry.Register<Rigidbody2D>("Rigidbody2D")
        .Field("_type", &Rigidbody2D::_type,
               {{"Dynamic", BodyType::Dynamic}, {"Kinematic", BodyType::Kinematic}, {"Static", BodyType::Static}})
        .Field("_constraints", &Rigidbody2D::_constraints)
        .Field("_gravityScale", &Rigidbody2D::_gravityScale)
        .Field("_linearDamping", &Rigidbody2D::_linearDamping)
        .Field("_angularDamping", &Rigidbody2D::_angularDamping)
        .Field("_bullet", &Rigidbody2D::_bullet);

    // Kept in a variable because ColliderFields takes the registration by reference and deduces T
    // from it.
    auto circle = registry.Register<CircleCollider>("CircleCollider");
    ColliderFields(circle);
    circle.Field("_radius", &CircleCollider::_radius);

    auto box = registry.Register<BoxCollider>("BoxCollider");
    ColliderFields(box);
    box.Field("_size", &BoxCollider::_size);

    auto capsule = registry.Register<CapsuleCollider>("CapsuleCollider");
    ColliderFields(capsule);
    // The table pairs each text with an enum value; a new CapsuleDirection needs an entry here to
    // have a name.
    capsule.Field("_size", &CapsuleCollider::_size)
        .Field("_direction", &CapsuleCollider::_direction,
               {{"Vertical", CapsuleDirection::Vertical}, {"Horizontal", CapsuleDirection::Horizontal}});

    auto polygon = registry.Register<PolygonCollider>("PolygonCollider");
    ColliderFields(polygon);
    polygon.Field("_points", &PolygonCollider::_points);

    // Its outlines come from the map the level loads, so content sets only the surface and the layer.
    auto tileMap = registry.Register<TileMapCollider>("TileMapCollider");
    ColliderFields(tileMap);

    // Registered by name alone, with no fields.
    registry.Register<PhysicsFrame>("PhysicsFrame");
}

} // namespace engine::physics
