/*
 * Adds one gallery page that lays out the states of an animator controller in a grid, each on its
 * own node with a label below. The page looks the controller up when it is built, not when it is
 * added. A StateReplayer on each node restarts states that do not loop, so the page stays in
 * motion.
 */
#include "gallery/FeaturePages.h"

#include "gallery/GalleryDrawables.h"
#include "gallery/GalleryPageKit.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

using namespace engine;

namespace {

constexpr int COLUMNS = 6;
constexpr float SPACING_X = 2.2f;
constexpr float SPACING_Y = 3.0f;
constexpr float LABEL_HEIGHT = 0.28f;
/// A state that plays once starts again after this much of a second pass, so it can be watched.
constexpr float REPLAY_AFTER = 1.5f;

// Keeps a one-pass state coming back.
class StateReplayer final : public Component {
public:
    explicit StateReplayer(std::string state) : _state(std::move(state)) {}
    void OnFrame() override {
        auto* animator = GetNode().GetComponent<animation::Animator>();
        if (!animator) return;
        const animation::AnimatorStateInfo info = animator->GetCurrentStateInfo();
        // normalizedTime counts in lengths of the state, so a one-pass state lasting 2 s restarts
        // after 3 s. Looping states are left alone.
        if (!info.loop && info.normalizedTime >= REPLAY_AFTER) animator->Play(_state, -1, 0);
    }

private:
    std::string _state;
};

} // namespace

void AddAnimationGalleryPages(platform::Gallery& gallery, const std::string& controller) {
    // The build function runs later, so it captures its own copy of the controller name rather
    // than the caller's reference.
    gallery.Add(CaptionedPage(
        "Animation: " + controller, "every state of the '" + controller + "' controller playing, named below it",
        [controller](Scene& scene) {
            World& world = scene.GetWorld();
            const auto* system = world.GetSystem<animation::AnimationSystem>();
            auto found = system ? system->FindController(controller) : nullptr;
            // The layer test also guards the front() call below, which needs at least one layer.
            if (!found || found->Layers().empty()) {
                Log::Error("Gallery: no animator controller '{}'", controller);
                return;
            }
            // Only the first layer is shown, which is why Play below is given layer 0.
            const auto& states = found->Layers().front().states;
            // Rounds up, so a part-filled last row still counts: 13 states give (13 + 5) / 6 = 3
            // rows.
            const int rows = (static_cast<int>(states.size()) + COLUMNS - 1) / COLUMNS;
            const float width = SPACING_X * COLUMNS;
            // The extra 1.5 units leave a margin above and below the rows; 3 rows give a height of
            // 10.5.
            const float height = SPACING_Y * static_cast<float>(rows) + 1.5f;
            FrameView(scene, {-width / 2, -height / 2, width, height});
            for (size_t i = 0; i < states.size(); ++i) {
                const int column = static_cast<int>(i) % COLUMNS;
                const int row = static_cast<int>(i) / COLUMNS;
                // Centres the grid on the origin. Columns run from x = -5.5 to 5.5, and with 3
                // rows the first is at y = 3 and the last at y = -3, so states read left to right
                // and top to bottom.
                const Vec2 at{SPACING_X * (static_cast<float>(column) - (COLUMNS - 1) / 2.0f),
                              SPACING_Y * ((static_cast<float>(rows) - 1) / 2.0f - static_cast<float>(row))};
                const std::string& name = states[i].name;
                Node* node = world.CreateNode("State " + name, scene);
                node->SetPosition(Vec3(at));
                node->AddComponent<render::SpriteRenderer>();
                auto* animator = node->AddComponent<animation::Animator>();
                // The animator needs its controller before Play can find a state by name.
                animator->SetController(found, system->Atlas());
                animator->Play(name, 0, 0);
                node->AddComponent<StateReplayer>(name);
                Node* label = world.CreateNode("Label " + name, scene);
                label->SetPosition({at.x, at.y - 1.0f, 0});
                label->AddComponent<GalleryLabel>(name, LABEL_HEIGHT);
            }
        }));
}
