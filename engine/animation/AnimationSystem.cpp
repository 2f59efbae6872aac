#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"

namespace engine::animation {

void AnimationSystem::OnFrame() {
    World& world = GetWorld();
    float dt = world.GetTime().DeltaTime();
    _animators.clear();
    for (auto& scene : world.Scenes())
        for (auto& root : scene->Roots())
            for (Animator* a : root->GetComponentsInChildren<Animator>())
                if (a->IsActiveAndEnabled()) _animators.push_back(a);
    for (Animator* a : _animators)
        if (!a->IsDestroying()) a->Update(dt);
}

} // namespace engine::animation
