/*
 * Lays out one row per easing, a name label on the left and a marker that a tween moves along x.
 * All tweens are started in the same callback with the same ends and duration, so any difference
 * between markers at a given moment comes from the easing alone.
 */
#include "gallery/FeaturePages.h"

#include "gallery/GalleryDrawables.h"
#include "gallery/GalleryPageKit.h"

#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenHandle.h"

#include <string>

using namespace engine;

namespace {
// Shown from top to bottom in this order. Eight rows 0.9 apart run from y = 3 down to -3.3; more
// rows would reach further down.
const tween::Ease SHOWN[] = {tween::Ease::Linear,     tween::Ease::InQuad,   tween::Ease::OutQuad,
                             tween::Ease::InOutSine,  tween::Ease::OutCubic, tween::Ease::OutBack,
                             tween::Ease::OutElastic, tween::Ease::OutBounce};
constexpr float FROM_X = -4.0f;
// OutBack and OutElastic overshoot their target, so those markers pass this point before settling
// on it.
constexpr float TO_X = 6.0f;
constexpr float SECONDS = 1.5f;
} // namespace

void AddTweenGalleryPages(platform::Gallery& gallery) {
    gallery.Add(CaptionedPage(
        "Tweens", "each marker crosses and comes back on the easing named beside it, all starting together",
        [](Scene& scene) {
            World& world = scene.GetWorld();
            float y = 3.0f;
            for (tween::Ease ease : SHOWN) {
                const std::string name(tween::EaseName(ease));
                Node* label = world.CreateNode("Label " + name, scene);
                label->SetPosition({-6.0f, y, 0});
                label->AddComponent<GalleryLabel>(name);
                Node* marker = world.CreateNode("Marker " + name, scene);
                marker->SetPosition({FROM_X, y, 0});
                marker->SetLocalScale({0.4f, 0.4f, 1});
                marker->AddComponent<GalleryShape>(render::Color{40, 80, 200, 255});
                // Yoyo plays each second loop backwards, so a full round trip takes two loops, 3
                // seconds.
                tween::MoveX(*marker, TO_X, SECONDS).SetEase(ease).SetLoops(-1, tween::LoopType::Yoyo);
                y -= 0.9f;
            }
        }));
}
