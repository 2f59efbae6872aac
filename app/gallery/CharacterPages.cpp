/*
 * Adds a page with a row of builders made from the player template, one for each entry of STATES,
 * standing on a shared ground. A GalleryStateDriver on each builder asks its animator component
 * for the same state every frame and restarts it from the beginning at intervals. Positions are
 * worked out from the number of states and from GROUND_Y, so the row stays centred when STATES
 * grows.
 */
#include "gallery/CharacterPages.h"

#include "gallery/GalleryDrawables.h"
#include "gallery/GalleryPageKit.h"

#include "Code/Infrastructure/Data/CharacterAnimationName.h"
#include "Code/Runtime/Components/PlayerAnimatorComponent.h"

#include "engine/animation/Animator.h"
#include "engine/assets/TemplateInstantiator.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"

#include <string>

using namespace engine;
using Tamblor::Code::Infrastructure::Data::CharacterAnimationName;
using Tamblor::Code::Infrastructure::Data::ToText;
using Tamblor::Code::Runtime::Components::PlayerAnimatorComponent;

namespace {

constexpr float SPACING = 2.2f;
// The height of the ground's centre, not of its surface.
constexpr float GROUND_Y = -1.0f;
constexpr float REPLAY_SECONDS = 2.0f;
constexpr int GROUND_LAYER = 1; // the builder's feet only feel the level's ground layers

// The order here is the order of the builders from left to right.
const CharacterAnimationName STATES[] = {CharacterAnimationName::Idle, CharacterAnimationName::Run,
                                         CharacterAnimationName::Fall, CharacterAnimationName::Landing,
                                         CharacterAnimationName::Push, CharacterAnimationName::Nail,
                                         CharacterAnimationName::Die};

/// Asks a character's animator component for one state every frame, the way his states do in play.
class GalleryStateDriver final : public Component {
public:
    explicit GalleryStateDriver(CharacterAnimationName state) : _state(state) {}
    void OnFrame() override {
        auto* animator = GetComponent<PlayerAnimatorComponent>();
        if (!animator) return;
        // Game time, so the restarts pause when the time scale is 0.
        _clock += GetWorld().GetTime().DeltaTime();
        if (_clock >= REPLAY_SECONDS) {
            _clock = 0;
            // The restart goes straight to the engine's animator at time 0, since the request
            // below repeats the same state each frame. The animator may be null, in which case
            // only the restart is skipped.
            if (auto* engineAnimator = animator->GetAnimator())
                engineAnimator->Play(std::string(ToText(_state)), -1, 0);
        }
        animator->PlayAnimation(_state);
    }

private:
    CharacterAnimationName _state;
    float _clock = 0;
};

// Makes a template at a world position in the scene. Returns null when the library has no template
// of that name, so a caller must test the result before using it.
Node* Make(Scene& scene, assets::TemplateLibrary& templates, const std::string& name, Vec2 at) {
    assets::TemplatePtr made = templates.Get(name);
    if (!made) return nullptr;
    assets::InstantiateOptions options;
    options.scene = &scene;
    options.position = Vec3(at);
    return assets::TemplateInstantiator::Instantiate(scene.GetWorld(), *made, options);
}

} // namespace

void AddCharacterGalleryPages(platform::Gallery& gallery, assets::TemplateLibrary& templates) {
    gallery.Add(
        CaptionedPage("Characters: the builder's states",
                      "each builder is the player template, its animator component asked for the state named below it",
                      [&templates](Scene& scene) {
                          const float count = static_cast<float>(std::size(STATES));
                          // Seven states give 2.2 * 7 + 2 = 17.4 units, which leaves room beside
                          // the outer builders.
                          const float width = SPACING * count + 2.0f;
                          // Shows y from -2.5 to 2.5, replacing the default view set by
                          // CaptionedPage.
                          FrameView(scene, {-width / 2, GROUND_Y - 1.5f, width, 5.0f});
                          Node* ground = AddGround(scene, {0, GROUND_Y}, {width - 0.5f, 0.5f});
                          // AddGround already puts the box on layer 1; setting it here keeps this
                          // page right if that default changes.
                          if (auto* box = ground->GetComponent<physics::BoxCollider>()) box->SetLayer(GROUND_LAYER);
                          for (size_t i = 0; i < std::size(STATES); ++i) {
                              const CharacterAnimationName state = STATES[i];
                              // Spreads the row evenly about x = 0: with seven states the first is
                              // at -6.6, the fourth at 0 and the last at 6.6.
                              const float x = SPACING * (static_cast<float>(i) - (count - 1) / 2);
                              // The ground is 0.5 high, so its top is 0.25 above its centre, at y
                              // = -0.75.
                              const float feet = GROUND_Y + 0.25f;
                              // Shifted left of the label's x to make room for a crate. A missing
                              // template leaves this place empty and the page goes on.
                              if (Node* builder = Make(scene, templates, "Characters/Player", {x - 0.3f, feet + 0.6f}))
                                  builder->AddComponent<GalleryStateDriver>(state);
                              // The crate's origin is 0.8 to the right of the builder's, so he has
                              // something to work on.
                              if (state == CharacterAnimationName::Push || state == CharacterAnimationName::Nail)
                                  Make(scene, templates, "Level/Crate/Red", {x + 0.5f, feet + 0.48f});
                              Node* tag = scene.GetWorld().CreateNode("Label " + std::string(ToText(state)), scene);
                              // At y = -1.7 the name is below the ground's underside at -1.25 and
                              // still inside the view.
                              tag->SetPosition({x, GROUND_Y - 0.7f, 0});
                              tag->AddComponent<GalleryLabel>(std::string(ToText(state)));
                          }
                      }));
}
