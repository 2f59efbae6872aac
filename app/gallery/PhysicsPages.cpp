/*
 * Adds a page where boxes and balls drop onto a fixed ground and onto two crossed paddles turned
 * by their parent. Body makes each falling object with an outline, a rigid body and a collider,
 * and gives it a Recycler that lifts it back to the top once it has fallen out of sight.
 */
#include "gallery/FeaturePages.h"

#include "gallery/GalleryDrawables.h"
#include "gallery/GalleryPageKit.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody2D.h"

#include <string>

using namespace engine;

namespace {

/// The physics layer of crates: it meets the ground and itself.
constexpr int BODY_LAYER = 2;
constexpr float DROP_HEIGHT = 4.0f;
// Lower than the bottom of the default view at y = -5, so a body is out of sight before it is
// moved.
constexpr float LOST_BELOW = -7.0f;

// Puts a body that fell off the ground back above it, so the page keeps something to watch.
class Recycler final : public Component {
public:
    void OnFrame() override {
        auto* body = GetNode().GetComponent<physics::Rigidbody2D>();
        if (!body || body->Position().y > LOST_BELOW) return;
        body->SetPosition({body->Position().x, DROP_HEIGHT});
        // Without clearing both velocities the body would keep the speed of its last fall and come
        // down faster each time.
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
};

Node* Body(Scene& scene, int index, Vec2 at, bool round) {
    World& world = scene.GetWorld();
    Node* node = world.CreateNode((round ? "Ball " : "Box ") + std::to_string(index), scene);
    node->SetPosition(Vec3(at));
    // A different tilt for each body, such as 51 degrees for index 3, so they land unevenly and
    // tumble.
    node->SetLocalRotation(static_cast<float>(index) * 17.0f);
    // Scales the unit outline to 0.8, which has to match the collider sizes below because
    // colliders do not follow the node's scale. A ball is outlined as a square too, with its
    // radius of 0.4 being half the side.
    node->SetLocalScale({0.8f, 0.8f, 1});
    node->AddComponent<GalleryShape>(round ? render::Color{200, 60, 60, 255} : render::Color{40, 80, 200, 255});
    node->AddComponent<physics::Rigidbody2D>();
    if (round) {
        auto* circle = node->AddComponent<physics::CircleCollider>();
        circle->SetRadius(0.4f);
        circle->SetLayer(BODY_LAYER);
    } else {
        auto* box = node->AddComponent<physics::BoxCollider>();
        box->SetSize({0.8f, 0.8f});
        box->SetLayer(BODY_LAYER);
    }
    node->AddComponent<Recycler>();
    return node;
}

} // namespace

void AddPhysicsGalleryPages(platform::Gallery& gallery) {
    gallery.Add(CaptionedPage(
        "Physics", "boxes (blue) and balls (red) fall onto a ground; the paddles on the right turn with their parent",
        [](Scene& scene) {
            AddGround(scene, {-2, -3.5f}, {10, 0.5f});
            // The parent has no shape or collider of its own; it only carries the rotation to the
            // paddles.
            Node* turning = scene.GetWorld().CreateNode("Turning parent", scene);
            turning->SetPosition({5, -1, 0});
            turning->AddComponent<GallerySpinner>(40.0f);
            // Both paddles are centred on the parent, so together they turn as a cross about its
            // position.
            AddGround(scene, {5, -1}, {4, 0.3f}, turning, {150, 90, 20, 255});
            AddGround(scene, {5, -1}, {0.3f, 4}, turning, {150, 90, 20, 255});
            for (int i = 0; i < 10; ++i) {
                // Starts from x = -6 to 5.7. The ground ends at x = 3, so the last three, from 3.1
                // on, drop over the paddles instead.
                const float x = -6.0f + 1.3f * static_cast<float>(i);
                // Start heights cycle through 4, 3.4 and 2.8 so neighbours do not land together,
                // and odd indices are balls.
                Body(scene, i, {x, DROP_HEIGHT - 0.6f * static_cast<float>(i % 3)}, i % 2 == 1);
            }
        }));
}
