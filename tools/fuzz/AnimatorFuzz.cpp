// Fuzz target of the animator reader: a controller of any shape is refused or accepted without crashing,
// and one it accepts runs on an animator through parameter changes, plays and cross-fades.
#include "FuzzTarget.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <cstdint>
#include <string>

namespace {

size_t acceptedCount = 0;

void Feed(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet;
    engine::assets::DataErrors errors;
    auto controller = engine::animation::AnimatorController::Parse(
        std::string(reinterpret_cast<const char*>(data), size), "fuzz-animator.json", errors);
    if (controller) {
        ++acceptedCount;
        engine::World world;
        auto* animator = world.CreateNode("Animated")->AddComponent<engine::animation::Animator>();
        animator->SetController(controller, nullptr);
        for (const auto& p : controller->Parameters()) {
            animator->SetBool(p.hash, true);
            animator->SetFloat(p.hash, 0.75f);
            animator->SetTrigger(p.hash);
        }
        for (int step = 0; step < 8; ++step) animator->Update(0.1f);
        for (const auto& layer : controller->Layers())
            for (const auto& state : layer.states) {
                animator->CrossFade(state.hash, 0.25f);
                animator->Update(0.05f);
                animator->Play(state.hash, -1, 0.5f);
                animator->Update(0.05f);
            }
    }
    quiet.Clear();
}

} // namespace

TAMBLOR_FUZZ_ENTRY(Feed, acceptedCount)
