/*
 * Adds three pages on the basics of the runtime: parent and child transforms, the time scale, and
 * destruction of nodes. Each page builds a few nodes and leaves the motion to small components
 * that update every frame. The time scale page changes a setting of the whole world, so its
 * component has to put it back when it is destroyed.
 */
#include "gallery/RuntimePages.h"

#include "gallery/GalleryDrawables.h"
#include "gallery/GalleryPageKit.h"

#include "engine/core/World.h"

#include <cmath>
#include <deque>
#include <string>

using namespace engine;

namespace {

constexpr render::Color BLUE{40, 80, 200, 255};
constexpr render::Color ORANGE{230, 120, 30, 255};
constexpr render::Color GREEN{40, 150, 70, 255};

// Returns the node it was given so that a call can go on to add another component.
Node* Shape(Node* node, render::Color color) {
    node->AddComponent<GalleryShape>(color);
    return node;
}

// Swings its node left and right, on game time or on real time.
class Swinger final : public Component {
public:
    explicit Swinger(bool realTime) : _realTime(realTime) {}
    void OnFrame() override {
        const Time& t = GetWorld().GetTime();
        // The phase is summed from frame times, so a node on game time halts where it is at scale
        // 0 and goes on from there without a jump.
        _phase += _realTime ? t.UnscaledDeltaTime() : t.DeltaTime();
        const Vec3 p = GetNode().LocalPosition();
        // Swings between x = -3 and 3, a full cycle taking pi, or about 3.14, seconds; y and z are
        // kept.
        GetNode().SetLocalPosition({3.0f * std::sin(_phase * 2.0f), p.y, p.z});
    }

private:
    bool _realTime;
    float _phase = 0;
};

// Switches the global time scale between 1 and 0 every real second; restores 1 when the page goes.
class TimeScaleToggler final : public Component {
public:
    void OnFrame() override {
        Time& t = GetWorld().GetTime();
        // This must be unscaled time: at scale 0 game time stands still, and the toggler could
        // never switch it on again.
        _elapsed += t.UnscaledDeltaTime();
        if (_elapsed >= 1.0f) {
            _elapsed = 0;
            t.SetTimeScale(t.TimeScale() > 0 ? 0.0f : 1.0f);
        }
    }
    // Leaving the page while time is stopped would otherwise freeze whatever is shown next.
    void OnDestroyed() override { GetWorld().GetTime().SetTimeScale(1.0f); }

private:
    float _elapsed = 0;
};

// Makes a node every half second and destroys the oldest once there are five.
class Spawner final : public Component {
public:
    void OnFrame() override {
        _elapsed += GetWorld().GetTime().DeltaTime();
        if (_elapsed < 0.5f) return;
        _elapsed = 0;
        // Made under the spawner's node, so the position set below is relative to it.
        Node* n = GetWorld().CreateNode("Spawned " + std::to_string(++_made), &GetNode());
        // Steps through six places one unit apart: the first node is at -1.5, the fifth at 2.5 and
        // the sixth at -2.5.
        n->SetLocalPosition({static_cast<float>(_made % 6) - 2.5f, 0, 0});
        Shape(n, GREEN)->AddComponent<GallerySpinner>(180.0f);
        _alive.emplace_back(n);
        // The sixth node brings the count to 6 and sends the oldest away, so five stay. That also
        // frees the place the next node will take: node 7 uses the place of node 1.
        if (_alive.size() > 5) {
            GetWorld().Destroy(_alive.front().Get());
            _alive.pop_front();
        }
    }

private:
    float _elapsed = 0;
    int _made = 0;
    // Oldest first. Handles are kept in place of raw pointers because nodes can be destroyed
    // outside this class, for instance with the page.
    std::deque<Handle<Node>> _alive;
};

} // namespace

void AddRuntimeGalleryPages(platform::Gallery& gallery) {
    gallery.Add(CaptionedPage(
        "Node hierarchy", "a ring of six spinning children on a spinning parent: children keep their place on the ring",
        [](Scene& scene) {
            Node* hub = scene.GetWorld().CreateNode("Hub", scene);
            Shape(hub, BLUE)->AddComponent<GallerySpinner>(45.0f);
            for (int i = 0; i < 6; ++i) {
                Node* child = scene.GetWorld().CreateNode("Child " + std::to_string(i), hub);
                // Turns the point (3, 0) by 60 degrees for each child, so child 3 is opposite
                // child 0, at (-3, 0).
                child->SetLocalPosition(Vec3(Vec2(3, 0).Rotated(60.0f * static_cast<float>(i))));
                child->SetLocalScale({0.5f, 0.5f, 1});
                // Adds to the hub's own turn: -120 + 45 makes each child turn at -75 degrees per
                // second as seen on screen.
                Shape(child, ORANGE)->AddComponent<GallerySpinner>(-120.0f);
            }
        }));
    gallery.Add(CaptionedPage("Time scale",
                              "the upper node swings on game time and stops every other second; the lower one runs on",
                              [](Scene& scene) {
                                  World& world = scene.GetWorld();
                                  // The toggler gets a node of its own, apart from the two
                                  // swinging ones.
                                  world.CreateNode("Toggler", scene)->AddComponent<TimeScaleToggler>();
                                  Node* game = world.CreateNode("Game time", scene);
                                  game->SetLocalPosition({0, 1, 0});
                                  Shape(game, BLUE)->AddComponent<Swinger>(false);
                                  Node* real = world.CreateNode("Real time", scene);
                                  real->SetLocalPosition({0, -1, 0});
                                  Shape(real, ORANGE)->AddComponent<Swinger>(true);
                              }));
    gallery.Add(CaptionedPage(
        "Deferred destruction", "a node appears every half second and the oldest of six goes at the end of that frame",
        [](Scene& scene) { scene.GetWorld().CreateNode("Spawner", scene)->AddComponent<Spawner>(); }));
}
