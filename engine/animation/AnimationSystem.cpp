#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"

namespace engine::animation {

void AnimationSystem::OnFrame() {
    World& world = GetWorld();
    float dt = world.GetTime().DeltaTime();
    _animators.clear();
    // The active and the persistent scene; a scene still loading in the background waits.
    Scene* scenes[2] = {&world.ActiveScene(), &world.PersistentScene()};
    for (size_t i = 0; i < (scenes[0] == scenes[1] ? 1u : 2u); ++i)
        for (auto& root : scenes[i]->Roots())
            for (Animator* a : root->GetComponentsInChildren<Animator>())
                if (a->IsActiveAndEnabled()) _animators.push_back(a);
    for (Animator* a : _animators)
        if (!a->IsDestroying()) a->Update(dt);
}

} // namespace engine::animation
