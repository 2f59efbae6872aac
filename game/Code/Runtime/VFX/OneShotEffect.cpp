/*
 * Ages the effect each frame and destroys its whole node once the animator found at creation has
 * finished or the age reaches the limit.
 */
#include "Code/Runtime/VFX/OneShotEffect.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/World.h"

namespace Tamblor::Code::Runtime::VFX {

void OneShotEffect::DescribeFields(engine::assets::ComponentType<OneShotEffect>& type) {
    type.Field("_maxLifetime", &OneShotEffect::_maxLifetime);
}

void OneShotEffect::OnCreated() { _animator = GetComponentInChildren<engine::animation::Animator>(); }

void OneShotEffect::OnFrame() {
    _age += GetWorld().GetTime().DeltaTime();
    auto* animator = _animator.Get();
    // 1.0 is one full pass of the state at index 0; without an animator or a controller only the
    // age ends the effect.
    const bool played =
        animator && animator->HasController() && animator->GetCurrentStateInfo(0).normalizedTime >= 1.0f;
    if (played || _age >= _maxLifetime) GetWorld().Destroy(&GetNode());
}

} // namespace Tamblor::Code::Runtime::VFX
